#pragma once
// The order boat of the farm on screen: its crates, the departure and arrival clocks, the bonus, the
// next boat's items and the call-now state; it sends the boat commands, takes their replies and drives
// the boat board, the next-boat screen and the plane. Held by the order manager, ticked once a second.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Game/OrderBoat/CrateObject.h"
#include "Utility/RawPointers.h"
#include "Utility/RequestsInFlight.h"

class Dock;
class Plane;
class ReceiveGetDataOrderBoat;

class OrderBoatMgr {
  public:
    // Call-now states: nothing pending, paid and the plane has not landed since, the plane has landed.
    static constexpr int kCallNone = 0;
    static constexpr int kCallPaid = 1;
    static constexpr int kCallLanded = 2;
    // Fill replies that mean the crate was filled already.
    static constexpr int kErrorAlreadyFilled = 40;
    static constexpr int kErrorAlreadyFilled2 = 52;

    OrderBoatMgr() = default;
    ~OrderBoatMgr();
    OrderBoatMgr(const OrderBoatMgr&) = delete;
    OrderBoatMgr& operator=(const OrderBoatMgr&) = delete;

    // --- Loading and reset ---
    void initData(ReceiveGetDataOrderBoat* reply);
    void clear();
    // A farm change: the boat is gone; the next items, the call-now count and the bonus item stay.
    void clean();

    // --- Queries ---
    CrateObject* getCrateObject(int index);
    // 0 missing, filled or short; 1 enough; 2 enough but the last of an unplanted crop; 3 short of an
    // animal ticket.
    int canFillCrate(CrateObject* crate);
    int canFillCrate(int index) { return canFillCrate(getCrateObject(index)); }
    bool canHelpCrate(CrateObject* crate);
    bool canHelpCrate(int index) { return canHelpCrate(getCrateObject(index)); }
    bool isNeedHelp(CrateObject* crate) { return crate && crate->helpAsked; }
    bool hasOrderNeedHelp();
    int getCountHelped();
    int getMaxHelp();
    bool hadMaxNeedHelp() { return getCountHelped() >= getMaxHelp(); }
    bool isFillAllCrate();
    bool canReceiveBonusOrder() { return isFillAllCrate(); }
    // Nothing was done on the boat: it may be sent away empty.
    bool canMoveNowDontOrder();
    bool hasOrderCurrent() const { return departureTime > 0; }
    bool hasOrderNext() const { return arrivalTime > 0; }
    bool canArriveOrder() const;
    bool canDeparture() const;

    // --- Commands ---
    void sendGetDataOrder(int userId, char renew, char paid);
    void sendFillCrate(char index, char bought);
    void fillCrate(char index, char bought);
    void fillCrate(CrateObject* crate, char bought);
    void sendNeedHelp(char index);
    void needHelpFillCrate(char index) { needHelpFillCrate(getCrateObject(index)); }
    void needHelpFillCrate(CrateObject* crate);
    void sendHelp(int ownerUid, char index, char bought);
    void helpFillCrate(int ownerUid, CrateObject* crate, char bought);
    void sendCastOff();
    void sendDeparture();

    // --- Actions of the screens ---
    // 1 when a command was sent.
    int doFillCrate(CrateObject* crate, char bought);
    void doUpdateArriveOrder(bool paid);
    void doUpdateDeparture();
    void doAddBonus();
    void doCastOff();
    void doGetOrderBoatNow();
    // The ruby price of calling the next boat now.
    int getPriceCallNow() const;

    // --- Replies ---
    // The fill a reply (6002 or 6004) answers: a reply with its body names its crate and flag; a
    // refusal that came as its header alone answers the oldest unanswered fill of its command. False
    // when it answers no fill in flight (of that crate): the reply is dropped.
    bool takeAnsweredFill(int command, bool carried, char& index, char& bought);
    // The cast-off (6005) and departure (6006) requests not answered yet.
    RequestsInFlight leavings;
    // A 6001 answer, in the order the requests went out: true when it is to be loaded; one to no
    // request is not, nor one about a farm no longer shown. A refused or unreadable answer to the paid
    // call-now gives its rubies back, and the boat may be called again.
    bool takeBoatAnswer(bool loadable, int error);
    // The connection was lost: no answer comes for what was sent.
    void forgetRequests() {
        boatRequestsSent.clear();
        fillsSent.clear();
        leavings.clear();
    }
    void processReceiveFillOrderBoat(char error, char index, char bought);
    void processReceiveHelpOrderBoat(char error, char index, char bought);
    void processFillCrate(char index, char bought) { processFillCrate(getCrateObject(index), bought); }
    void processFillCrate(CrateObject* crate, char bought);
    void processNeedHelpOrder(char index);
    void processDoNotifyHelpOrderBoat(char index, int friendUid, const std::string& friendName);
    void processReceiveCastOff(long long arrival, const std::vector<std::string>& next);
    void processReceiveDeparture(long long arrival, const std::vector<std::string>& next);

    // Once a second.
    void updateTime();

    std::vector<CrateObject*> getCrates() const { return rawPointers(crates); }
    long long getDepartureTime() const { return departureTime; }
    long long getArrivalTime() const { return arrivalTime; }
    int getBonusExp() const { return bonusExp; }
    const std::string& getBonusTicket() const { return bonusTicket; }
    const std::vector<std::string>& getNextItems() const { return nextItems; }
    bool isDepartureSent() const { return departureSent; }
    int getCallNowCount() const { return callNowCount; }
    int getCallNowState() const { return callNowState; }
    void setCallNowState(int state) { callNowState = state; }

  private:
    // The settled fill of a crate the server found filled already (errors 40 and 52).
    void settleFilledElsewhere(CrateObject* crate, char bought, bool byHelp);
    // What a refused fill took from the stores comes back; the part bought with ruby goes with the
    // refused purchase, whose ruby the balance reload corrects.
    void giveBackFill(CrateObject* crate, char bought);
    void dropCrates();
    void rememberFill(int command, char index, char bought);
    static Plane* plane();
    static Dock* dock();
    static void hideBoard();

    // Game-clock seconds, kept whole (the wire carries 64 bits).
    long long departureTime = 0;
    long long arrivalTime = 0;
    std::vector<std::unique_ptr<CrateObject>> crates;
    int bonusExp = 0;
    std::string bonusTicket;
    std::vector<std::string> nextItems;
    bool departureSent = false;
    int callNowCount = 0;
    int callNowState = kCallNone;
    std::string bonusItem;
    int bonusItemCount = 0;
    struct SentFill {
        int command;
        char index;
        char bought;
    };
    // Fills and help fills sent and not answered yet, oldest first; the server answers in order.
    std::deque<SentFill> fillsSent;
    struct SentBoatRequest {
        int owner;   // the farm whose boat was asked for
        int rubies;  // what the call-now took; 0 for a plain request
        long long arrivalBefore;
    };
    // 6001 requests not answered yet, oldest first. Kept over a farm change: the answers still come.
    std::deque<SentBoatRequest> boatRequestsSent;
};
