#pragma once
// The lucky-money event: the player trades a recipe of event items (ids "ei_...") for a lucky-money
// envelope ("ei_lucky", or the VIP "ei_vip"), or buys envelopes and missing items with ruby, and opens
// an envelope by picking one of five on the draw screen; the server draws the prize. The manager keeps
// the player's event-item stock, sends the event's commands and drives its three screens. Whatever a
// request takes locally (materials, an envelope, ruby) is given back when the server refuses it.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/HorseYearEvent/ItemObject.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class GUIExchangeItemToLixi;
class GUIGuideEventHorse2014;
class GUISelectLixi;
class ReceiveBuyItemEvent;
class ReceiveDrawLuckHorse2014;
class ReceiveExchangeLuckHorse2014;
class ReceiveGetDataHorse2014;

class EventHorse2014 : public SingletonBase {
  public:
    static EventHorse2014* share();
    // Whether the manager exists, without making it.
    static bool exists() { return _eventHorse2014 != nullptr; }
    void destroy() override;
    // Applies a reply of the event's table (LuckyMoneyReplies.h): the whole received payload.
    void onReply(int command, const char* payload, int length);

    void init() {}
    void checkEventValid(bool valid) { eventValid = valid; }
    void initGui();
    void showGuiInit();
    void initData() { sendGetData(); }

    void processInitData(const ReceiveGetDataHorse2014& reply);
    void processDrawLuck(const ReceiveDrawLuckHorse2014& reply);
    // An exchange or a purchase the server took: what it asked for is credited, whatever the answer names.
    void processExchangeLuck(const ReceiveExchangeLuckHorse2014& reply, const std::string& envelope);
    void processBuyItemEvent(const ReceiveBuyItemEvent& reply, const std::string& id, int count);

    int getNumItem(const std::string& id) const;
    const std::map<std::string, int>& getStock() const { return stock; }
    void addItem(const std::string& id, int n);
    bool canSelectLixi(const std::string& id) const { return getNumItem(id) > 0; }
    std::string getLixiToDraw() const;
    void selectLixi(const std::string& id);
    bool canExchangeLixi(const std::string& envelope) const;
    void exchangeLixi(const std::string& envelope);
    bool canBuyItemNow(const std::string& item, const std::string& envelope) const;
    void buyItem(const std::string& id, int n);
    void addBonusGroup(const std::string& group);
    void clean() { stock.clear(); }

    void sendGetData();
    void sendGetDrawLuck(const std::string& envelope);
    void sendExchangeLuck(const std::string& envelope);
    void sendBuyItemEvent(const std::string& id, int n);

    bool isBuyingLixi() const { return envelopePurchasePending; }
    GUIExchangeItemToLixi* getExchangeGui() const { return exchangeGui.get(); }
    GUIGuideEventHorse2014* getGuideGui() const { return guideGui.get(); }
    GUISelectLixi* getSelectGui() const { return selectGui.get(); }

  private:
    EventHorse2014() = default;
    ~EventHorse2014() override;

    struct Purchase {
        std::string id;
        int count = 0;
        int ruby = 0;
    };
    // An exchange in flight: the envelope asked for and the materials taken for it.
    struct Exchange {
        std::string envelope;
        std::map<std::string, int> taken;
    };
    // A refused (or unreadable) answer: what its request took comes back.
    void drawRefused(const std::string& envelope);
    void exchangeRefused(const std::map<std::string, int>& taken);
    void purchaseRefused(const Purchase& purchase);

    std::map<std::string, int> stock;
    bool envelopePurchasePending = false;
    bool openScreenOnData = false;
    bool eventValid = false;
    std::unique_ptr<GUIExchangeItemToLixi> exchangeGui;
    std::unique_ptr<GUIGuideEventHorse2014> guideGui;
    std::unique_ptr<GUISelectLixi> selectGui;
    // What each request in flight took locally, in sending order (the server answers in order).
    std::deque<std::string> drawsInFlight;
    std::deque<Exchange> exchangesInFlight;
    std::deque<Purchase> purchasesInFlight;
    RequestsInFlight dataRequests;

    static EventHorse2014* _eventHorse2014;
};
