#pragma once
// The ruby-payment gift boxes: the server counts the ruby the player has paid, and each box of the
// packaged table can be taken once when that total reaches its threshold. The manager reads the
// table, asks the server for the total and the boxes taken (1029), claims a box (1030), grants a
// claimed box's rewards when the server confirms it, and owns the feature's window.
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class GUIPayRubiReceiveGift;
class ObjectItemBoxGift;
class ReceiveGetDataPayRubi;
class ReceiveGiftPayRubi;

class PayRubiObject : public SingletonBase, public ListenerNetworkClient {
  public:
    static constexpr const char* kTableFile = "config/payed_rubi_gift.json";

    static PayRubiObject* share();
    void destroy() override;
    void init();

    void initGiftBox();
    void cleanGiftBoxList();
    void initGui();
    // The money pig opens the window.
    void doOpenGui();
    void doGetData();
    void sendGetData();
    void sendReceiveGift(int boxNumber);
    // Claims the box when it can be taken; it counts as taken at once.
    void doReceiveGift(int index);
    bool canReceiveGift(int index) const;
    // True for an index without a box.
    bool isReceiveGiftByIndex(int index) const;
    ObjectItemBoxGift* getObjectItemBoxGift(int index) const;
    int getTotalRubiPayed() const { return totalRubiPayed; }
    // The totals asked for and not answered yet.
    RequestsInFlight dataRequests;
    int getBoxCount() const { return static_cast<int>(boxes.size()); }
    GUIPayRubiReceiveGift* getGui() const { return gui.get(); }

    // True for its own commands, handled or dropped: no later listener is offered them.
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;
    void processGetData(ReceiveGetDataPayRubi* reply);
    void processReceiveGift(ReceiveGiftPayRubi* reply);

  private:
    PayRubiObject() = default;
    ~PayRubiObject() override;
    void grant(ObjectItemBoxGift* box);

    static PayRubiObject* _payRubiObject;

    int totalRubiPayed = 0;
    // The window's box buttons point at these.
    std::map<int, std::unique_ptr<ObjectItemBoxGift>> boxes;
    std::unique_ptr<GUIPayRubiReceiveGift> gui;
    // Boxes claimed and not yet answered, oldest first: the server answers them in that order, and only
    // these can be granted, each once.
    std::deque<int> pendingClaims;
};
