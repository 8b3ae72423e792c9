#pragma once
// The road-side shop of the farm on screen: its slots, the free-advert cooldown and the poll of a
// visited stand. Every action is applied at once and then sent; the replies and pushes of commands
// 11002, 11003, 11009 and 11010 come here from the dispatcher.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Utility/MissPurchase.h"
#include "engine/base/Point.h"

class RoadShopMng : public EventMissItemListener {
  public:
    // Cooldown in seconds after an advert before the next one is free.
    static constexpr float kAdvertCooldown = 300.0f;
    // Seconds between two requests of a visited farm's stand.
    static constexpr float kPollSeconds = 30.0f;
    static constexpr int kRemoveRuby = 1;
    static constexpr int kBuyAdsRuby = 1;
    static constexpr int kBuySlotRuby = 5;

    static RoadShopMng* shared();
    static void purge();
    virtual ~RoadShopMng();

    // Takes the slots over. keepScroll: the row stays where the player scrolled it (the same stand
    // again).
    void processGetShopData(int freeAdSeconds, std::vector<std::unique_ptr<RoadShopItem>> slots,
                            bool keepScroll = false);
    // Asks for the stand of a farm (11002) and remembers whose stand the next reply is.
    void requestShopData(int ownerId);
    // A reply to 11002: applied only while the farm whose stand it is stays on screen; the poll of a
    // visited stand keeps the row's scroll.
    void processShopReply(int freeAdSeconds, std::vector<std::unique_ptr<RoadShopItem>> slots);
    // The oldest 11002 reply will not come (dropped with the session's queue).
    void forgetShopReply();
    // No 11002 reply will come any more (the connection was lost or replaced).
    void forgetShopRequests() {
        askedOwners.clear();
        goldBought.clear();
    }
    void notifyOtherBuy(char slot, int buyerId, const std::string& buyerName, const std::string& buyerAvatar);
    void processResultBuyItem(char slot, int error);
    void processBuyItem(char slot);
    void processGetSoldItem(char slot);
    void requestPutOnShop(const std::string& item, short count, int price, bool advertise, char slot);
    void requestRemoveSellingItem(char slot);
    void requestCreateAds(char slot);
    void requestBuyAds();
    void requestBuySlot(const eng::Point& at);
    void gotoFriend(bool next);
    // Index in the friend list of the neighbour after (or before) the shown farm; -1 for an empty list.
    int getFriend(bool next);

    // The slot's record, or none outside the held slots.
    RoadShopItem* getShopItem(int slot) const;
    int getCountOfSlot() const { return static_cast<int>(slots.size()); }
    bool isOnFriendShop() const;
    bool isNPCShop() const { return npcShop; }
    void useAds() { cooldown = kAdvertCooldown; }
    bool isFreeAds() const { return cooldown <= 0; }
    int getTimeAdsLeft() const { return static_cast<int>(cooldown); }
    float getCooldown() const { return cooldown; }

    void updateTime(float dt);
    void checkNotifyOnRoadShop();
    void updateTimeAdsItem();

    // The slot whose buy request waits for its answer; -1 when none does.
    int getSlotBuying() const { return slotBuying; }

    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override {}
    void cancelDoMissItemListener(std::map<std::string, int> items) override {}

  private:
    RoadShopMng() = default;
    // Steps 3 to 5 of a buy: the gold, the storage room, then the request.
    void tryBuy(char slot, bool boughtWithRuby);
    void refreshSlot(int slot);
    eng::Point slotPoint(int slot) const;
    void startAdvert(RoadShopItem* slot);
    void clearSlots();

    float cooldown = 0;
    bool onFriendShop = false;
    bool npcShop = false;
    float pollTimer = 0;
    std::vector<std::unique_ptr<RoadShopItem>> slots;
    int pendingBuySlot = 0;
    int slotBuying = -1;
    // The missing-item dialog's purchases of the gold for the buys in flight, by slot, each undone by
    // its buy's refusal.
    std::map<int, MissPurchase> goldBought;
    bool visitPending = false;
    // Owners of the stands asked for and not answered yet, oldest first; the server answers in order.
    std::deque<int> askedOwners;
    // Owner of the stand held; -1 before the first.
    int heldOwner = -1;

    static RoadShopMng* instance;
};
