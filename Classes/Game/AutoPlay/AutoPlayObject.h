#pragma once
// Auto play: the dog care, which halves the crops' growing time for a bought period, and the UFO,
// which works the own farm from a standing order list for a bought period. The service holds both
// end times and activation flags, the order records and the list sorted by count, runs a work pass
// every 10 s of UFO service on the own farm (the routines are in AutoPlayObjectWork.cpp), buys packs
// and activates the helpers (commands 20020-20024), applies the growth discount to the fields and
// opens the activation offers. It exists only where the home-market features are open; elsewhere
// nothing is sent or read and both helpers count as activated, so no offer opens.
//
// Replies are applied only when the server accepted the request; a refused pack purchase gives back
// its ruby and lets the next purchase go.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/AutoPlay/AutoPlayConfigObject.h"
#include "Game/AutoPlay/ItemAutoObject.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class ReceiveDataAutoPlay;
class Ufos;

class AutoPlayObject : public SingletonBase, public ListenerNetworkClient {
  public:
    static constexpr float kPassSeconds = 10.0f;
    static constexpr int kDiscountPercent = 50;
    static constexpr int kLevelUnlockUfos = 7;

    static AutoPlayObject* share();
    void destroy() override;
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;

    // On every own-farm load once the tutorial is over, after the world made the hidden dog and UFO.
    void doGetData();
    void updateTime(float dt);
    // After every level-up: records for the auto products the new level reaches.
    void putItemConfigToMap();
    // On the way home from a visit.
    void clean();
    // No answer comes over a lost connection: a purchase on its way must not block the next one.
    void forgetPendingBuy();
    // The data, pack and activation requests not answered yet.
    RequestsInFlight requests;

    bool isExpireDogCareAuto() const;
    bool isExpireUfosAuto() const;
    int getTimeDogCare() const { return timeDogCare; }
    int getTimeUfos() const { return timeUfos; }
    bool isActiveDogCare() const { return activeDogCare; }
    bool isActiveUfos() const { return activeUfos; }
    bool isBuyPending() const { return buyPending; }

    // True when the purchase request went out; the ruby is then already taken.
    bool doBuyPack(const GEM_TIME_AUTO_PLAY& pack, TYPE_PACK_AUTO_PLAY kind);
    // Sets one order count (0 to the cap); true when it changed.
    bool doOrderItemAuto(const std::string& itemId, int n);
    int getNumItem(const std::string& itemId) const;
    ItemAutoObject* getRecord(const std::string& itemId) const;
    std::vector<ItemAutoObject*>& getListItemAuto() { return listItem; }
    // Sorts the list and sends it (20022) with the records whose count is not 0.
    void doSendListRequire();
    void sendActiveDogcare();
    void sendActiveUfos();
    // Orders what is missing for the items (each count times the multiplier), down to the crops.
    void pushItemAuto(const std::map<std::string, int>& items, int multiplier);
    bool isItemAuto(const std::string&) const { return false; }
    bool isUnlockUfosLevel() const;
    void showUnlockDogcareLevel();
    void showUnlockUfosLevel();
    std::string getItemRandom() const;

    // --- The work pass and the routines on the farm objects ---
    void setDoingAuto(bool doing) { doingAuto = doing; }
    bool isDoingAuto() const { return doingAuto; }
    void doAuto();
    // Continues a pass stopped by a flight, from that position of the list.
    void doAutoIndex(int position);
    void doAutoItem(ItemAutoObject* record);
    void doAutoItemField(ItemAutoObject* record);
    void doAutoItemProduct(ItemAutoObject* record);
    void doAutoItemFruitTree(ItemAutoObject* record);
    void doAutoItemGood(ItemAutoObject* record);
    void doFeedCoopAuto(ItemAutoObject* record);
    void pushItemProduct(ItemAutoObject* record);
    void pushItemIndividual(const std::string& itemId, int n);

    // The end of each helper has been handled (set) or new data shows it running (cleared).
    static bool isDidInLoopDogCare;
    static bool isDidInLoopUfos;

  private:
    AutoPlayObject() = default;
    ~AutoPlayObject() override;
    void init();

    void processGetData(const ReceiveDataAutoPlay& reply);
    void processBuyPack(int kind, int timeEnd);
    void processActiveDogcare(int timeEnd);
    void processActiveUfos(int timeEnd);
    void sendGetData();
    void sendBuyPack(int kind, int packId);
    void sendItemAuto(const std::vector<ItemAutoObject*>& records);
    void makeItemToList();
    void sortList();
    void clearItemMap();
    void checkUfosValid();
    void checkDogCareValid();
    void refreshFarmDiscount(int percent);
    // Opens the activation offer of that kind, or keeps it until the tutorial's overlay is closed.
    void offer(int kind);
    // The pass from a position of the list to its end.
    void runPass(int from);
    void pushItemAutoAt(const std::map<std::string, int>& items, int multiplier, int depth);
    void pushItemProductAt(ItemAutoObject* record, int depth);
    static Ufos* ufos();

    int timeDogCare = 0;
    int timeUfos = 0;
    bool activeDogCare = true;
    bool activeUfos = true;
    std::map<std::string, std::unique_ptr<ItemAutoObject>> records;
    std::vector<ItemAutoObject*> listItem;
    bool doingAuto = false;
    float passTimer = 0;
    bool buyPending = false;
    // The ruby the pack purchase in flight took, given back when it is refused.
    int rubyOfBuy = 0;
    // The offer that waits for the tutorial's overlay to close; 0 for none.
    int offerWaiting = 0;

    static AutoPlayObject* obj;
};

// The list's order: the higher count first.
bool sortItemObject(const ItemAutoObject* a, const ItemAutoObject* b);
