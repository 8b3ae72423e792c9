#pragma once
// The server's timed sell-off deal, one at a time: a payment promotion (bonus percents for the payment
// screen), an item pack bought with ruby, or an item pack that comes with a payment. Fetches the deal
// when the own farm has loaded, keeps it until it ends, and runs the ruby purchase of an item pack.
#include <string>
#include <vector>

#include "Game/Hud/ObjectItemGift.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class ReceiveGeneral;
class ReceiveGetInfoPackageSellOff;

// As the server sends it; 0: no deal.
enum TYPE_DEAL_SELL_OFF {
    DEAL_NONE = 0,
    DEAL_PROMO_PAYMENT = 1,
    DEAL_ITEM_RUBY = 2,
    DEAL_ITEM_AND_CHARGE = 3
};

class SellOffItemMgr : public SingletonBase, public ListenerNetworkClient {
  public:
    static SellOffItemMgr* share();
    void destroy() override;
    void init();

    void doGetInfo();
    // True for its own commands, handled or dropped: no later listener is offered them.
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;
    void processReceiveInfoSellOff(ReceiveGetInfoPackageSellOff* reply);
    void doBuyPacket();
    void processBuyPacket(ReceiveGeneral* reply);

    // A deal is running and its HUD button counts down.
    bool isRunning() const { return active; }
    bool checkTimeExpire() const;
    long getTimeRemain() const;
    int getTypeDeal() const { return typeDeal; }
    bool hasItemSellOff() const { return !listItem.empty(); }
    const std::vector<ObjectItemGift>& getListItem() const { return listItem; }
    int getRubyPrice() const { return rubyPrice; }
    // The deal's information asked for and not answered yet.
    RequestsInFlight infoRequests;
    bool isBusy() const { return busy; }

    void updateTime(float dt);
    void reset();
    void clean() { reset(); }
    void clearList();
    // Fetches the deal again while it runs.
    void reloadWhenNeed();

  private:
    SellOffItemMgr() = default;
    ~SellOffItemMgr() override;
    void setHudButton(bool visible);

    static SellOffItemMgr* instance;

    std::vector<ObjectItemGift> listItem;
    int rubyPrice = 0;
    // 64-bit: the server's two parts of the end may add up past an int.
    long long timeEnd = 0;
    bool busy = false;
    // The 18004 sent and not answered yet.
    bool buying = false;
    bool active = false;
    int typeDeal = DEAL_NONE;
};
