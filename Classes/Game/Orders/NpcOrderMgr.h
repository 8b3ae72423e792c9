#pragma once
// The player's orders: the visitors' orders (kind 1) and the truck board's (kind 2), the truck's
// reward, and the order protocol. The server decides every order; the manager loads the lists,
// delivers and deletes orders (applied locally at once), asks for a slot's next order when its wait is
// over, and lets at most two visitors onto the farm. It also holds the order boat's manager.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Effect/EffectListener.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Utility/RequestsInFlight.h"

class ReceiveDataNewOrder;
class ReceiveDataOrderNpc;
class ReceiveDeliverOrder;
class ReceiveTimeRenewOrder;
class ReceiveTruckData;
class ReceiveTruckDataBonus;

class NpcOrderMgr : public EventMissItemListener, public EffectListener {
  public:
    using SlotMap = std::map<int, std::unique_ptr<OrderSlot>>;
    static constexpr int kVisitor = 1;
    static constexpr int kBoard = 2;
    // Error of 10009 that asks for the request again.
    static constexpr int kRetryError = 16;
    // Resends in a row before the error is shown.
    static constexpr int kMaxRetries = 3;
    // Character id of the truck.
    static constexpr int kTruckId = 6;

    NpcOrderMgr() = default;
    ~NpcOrderMgr();
    NpcOrderMgr(const NpcOrderMgr&) = delete;
    NpcOrderMgr& operator=(const NpcOrderMgr&) = delete;

    // Once per game-clock second.
    void updateTime();
    // Before another farm is built.
    void clean();
    // 10001 for the visitors (from level 3) and for the board (from level 4).
    void sendGetDataOrderNpc();
    void sendGetDataOrderNeighbor();

    void receiveDataOrder(ReceiveDataOrderNpc* reply);
    void processDeliverOrder(ReceiveDeliverOrder* reply);
    // Settles the truck reward's collection an answer (10011) answers; false when none is in flight.
    bool answersTruckBonus();
    // A delivery's success whose body cannot be read settles the delivery it answers.
    void settleUnreadableDelivery();
    void processSetTimeRenewOrder(ReceiveTimeRenewOrder* reply);
    void receiveDataNewOrder(ReceiveDataNewOrder* reply);

    // True when the delivery was sent and applied; false when it waits on the miss-item dialog or is
    // refused.
    bool doDeliverOrder(int slot, char kind, char bought, bool askLastCrop);
    void doDeleteOrder(int slot, char kind);
    OrderSlot* getOrder(int kind, int slot);
    SlotMap* getOrderMap(int kind);
    void sendGetNewOrder(int slot, int kind, char paid);
    // The visiting character that brings an order of that avatar.
    static int getIdNpcBySlot(int avatar);
    void showNpcOrder(bool arriving);
    void showNpcOrderTut();
    const std::vector<int>& getVisitingSlots() const { return visitingSlots; }

    // The truck's reward.
    void sendGetTruckData();
    void sendReceiveTruckBonus();
    void processGetTruckData(ReceiveTruckData* reply);
    void setTructData(ReceiveTruckData* cargo);
    // Pays out the truck's reward; false when there is none or the truck is busy.
    bool receiveTruckBonus();
    void receiveTruckBonusTicket(ReceiveTruckDataBonus* reply);
    bool hasTruckBonus() const { return truckBonusPending; }
    int getTruckGold() const { return truckGold; }
    int getTruckExp() const { return truckExp; }
    int getTruckExtraGold() const { return truckExtraGold; }
    int getTruckExtraExp() const { return truckExtraExp; }

    // The reward flight that was listened for has arrived.
    void onListenerEvent() override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    OrderBoatMgr* getOrderBoatMgr() { return &orderBoatMgr; }
    // Error-16 retries of 10009 in a row for one slot of a kind.
    int getRetryCount(int kind, int slot) const;
    // A new order of the slot has been asked for and not answered yet.
    bool isNewOrderPending(int kind, int slot) const;

  private:
    struct SentDelivery {
        int kind = 0;
        int slot = 0;
        bool bought = false;
        // The order as it stood before the delivery emptied its slot.
        OrderSlot order;
        // The truck's reward before a board delivery replaced it.
        int truckGold = 0, truckExp = 0, truckExtraGold = 0, truckExtraExp = 0;
        // When a board delivery was counted toward its timed achievement.
        long long countedAt = -1;
    };
    void giveBackSpeedUp(int kind, int slot, int error);
    // A refused delivery: what it took from the stores comes back, the truck's reward is what it was,
    // and the slot holds its order again.
    void giveBackDelivery(const SentDelivery& delivery, int error);
    // A visitor's experience, paid when the server takes its delivery.
    void payDeliveryExp(const SentDelivery& delivery);
    void fillList(SlotMap& slots, int kind, const std::string& json);
    void replaceSlot(SlotMap& slots, std::unique_ptr<OrderSlot> order);
    void setRenew(int kind, int slot, long long renew, bool now);
    void forgetVisiting(int slot);
    void startBoard();
    static void refreshOrderTable();

    SlotMap visitorSlots;
    SlotMap boardSlots;
    int truckGold = 0;
    int truckExp = 0;
    int truckExtraGold = 0;
    int truckExtraExp = 0;
    signed char pendingMissKind = -1;
    // Error-16 retries in a row, by (kind, slot): a refusal of one slot does not count against another.
    std::map<std::pair<int, int>, int> retryCounts;
    // The paid flag of the last 10009 of each (kind, slot), so that a retried paid request stays paid.
    std::map<std::pair<int, int>, char> lastPaid;
    // The (kind, slot) of each 10009 sent and not answered yet, oldest first: a refusal that came as its
    // header alone answers the oldest.
    std::deque<std::pair<int, int>> newOrdersSent;
    // Each 10002 sent and not answered yet, oldest first.
    std::deque<SentDelivery> deliveriesSent;
    RequestsInFlight bonusRequests;

  public:
    // The order lists, deletions and truck data asked for and not answered yet.
    RequestsInFlight orderRequests;

  private:
    std::vector<int> visitingSlots;
    OrderBoatMgr orderBoatMgr;
    bool truckBonusPending = false;
};

extern NpcOrderMgr* npcOrderMgr;
