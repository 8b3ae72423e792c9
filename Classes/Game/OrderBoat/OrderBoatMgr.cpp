/*
 * Runs the boat from its loading to its departure. initData() turns a reply into owned crates; a
 * fill started through doFillCrate() takes its items from the stock at once, and the matching
 * reply either pays the reward or gives the items back. Fills and boat data requests are queued
 * before they are sent, because answers are matched against those queues. updateTime() watches the
 * arrival and departure clocks, where 0 means no clock is running, and zeroes a clock as soon as
 * it fires so that the next tick does not fire it again.
 */
#include "Game/OrderBoat/OrderBoatMgr.h"

#include <algorithm>
#include <map>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/MapLayer.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/GUIOrderBoatTable.h"
#include "Game/OrderBoat/GUIOrderNextBoat.h"
#include "Game/OrderBoat/Plane.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/OrderBoat/net/SendCastOffOrderBoat.h"
#include "Game/OrderBoat/net/SendDepartureOrderBoat.h"
#include "Game/OrderBoat/net/SendFillCrateOrderBoat.h"
#include "Game/OrderBoat/net/SendGetDataOrderBoat.h"
#include "Game/OrderBoat/net/SendHelpOrderBoat.h"
#include "Game/OrderBoat/net/SendNeedHelpOrderBoat.h"
#include "Gui/GUIMgr.h"
#include "Gui/VisibleRect.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/DockBoatConfig.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

namespace {

constexpr int kPlaneNpc = 7;
constexpr int kAchievementFillGold = 3;
constexpr int kAchievementBoats = 12;
constexpr int kAchievementHelpFriend = 22;
// helpFillCrate() grants these points when the help is sent, and a refused help takes the same
// number back, so both places must use this constant.
constexpr int kHelpFriendlyPoints = 5;

bool ownFarm() {
    return Game::isMyFarm();
}
int ownId() {
    return dataMgr ? dataMgr->getMyInfo()->getUId() : 0;
}
int shownOwnerId() {
    return dataMgr ? dataMgr->getCurrentInfo()->getUId() : 0;
}
GUIOrderBoatTable* board() {
    return guiMgr ? guiMgr->orderBoatTable : nullptr;
}

}  // namespace

OrderBoatMgr::~OrderBoatMgr() {
    clear();
}

// Looked up afresh on each call, so no pointer outlives the world. The cast gives null when the
// NPC is missing or of another type, and callers have to check for it.
Plane* OrderBoatMgr::plane() {
    GameWorld* world = game ? game->world : nullptr;
    return world ? dynamic_cast<Plane*>(world->getNpcById(kPlaneNpc)) : nullptr;
}

Dock* OrderBoatMgr::dock() {
    return game && game->world ? game->world->getDock() : nullptr;
}

void OrderBoatMgr::hideBoard() {
    if (GUIOrderBoatTable* b = board()) b->hide();
}

// --- Loading and reset ---

void OrderBoatMgr::initData(ReceiveGetDataOrderBoat* reply) {
    if (!reply) return;
    // The old crates go before any new field is stored, so the board never holds buttons pointing
    // at crates of the replaced boat.
    dropCrates();
    bonusExp = reply->bonusExp;
    bonusTicket = reply->bonusTicket;
    arrivalTime = reply->arrivalTime;
    departureTime = reply->departureTime;
    // The call-now price grows with the calls made; a count below 0 would make it fall to nothing.
    if (reply->callNowCount >= 0)
        callNowCount = reply->callNowCount;
    else
        eng::log("boat call count %d refused", reply->callNowCount);
    bonusItem = reply->bonusItem;
    bonusItemCount = reply->bonusItemCount;
    for (const CrateObject& record : reply->crates) {
        auto* crate = new CrateObject(record);
        // Both counters belong to this client's own pending fills. A freshly loaded crate has
        // none, and a count above 0 here would make doFillCrate() refuse it.
        crate->requestsInFlight = 0;
        crate->boughtCount = 0;
        crates.emplace_back(crate);
    }
    nextItems = reply->nextItems;
    if (Plane* p = plane()) {
        p->setVisible(true);
        if (crates.empty()) {
            p->setVisible(false);
        } else if (ownFarm()) {
            // On the own farm a boat that is already in is placed at the dock directly; only an
            // arriving one flies in, and a plane under way is not started a second time.
            if (!reply->planeArrives)
                p->setPosNearDock();
            else if (!p->isMoving())
                p->doGetOrder();
        }
    }
    Dock* d = dock();
    if (d) d->visibleIconNotify(hasOrderNeedHelp());
    // A visited farm's boat whose departure time has passed is shown as gone: clock, icon and
    // plane are all switched off. The player's own overdue boat is left to updateTime(), which
    // also has to tell the server.
    if (!ownFarm() && canDeparture()) {
        departureTime = 0;
        if (d) d->visibleIconNotify(false);
        if (Plane* p = plane()) p->setVisible(false);
    }
    if (GUIOrderBoatTable* b = board(); b && b->isVisible()) b->refresh();
}

void OrderBoatMgr::clear() {
    crates.clear();
}

void OrderBoatMgr::dropCrates() {
    // The board's crate buttons point at the crates: they let go first.
    if (GUIOrderBoatTable* b = board()) b->clean();
    clear();
}

void OrderBoatMgr::clean() {
    dropCrates();
    departureTime = 0;
    arrivalTime = 0;
    bonusExp = 0;
    bonusTicket.clear();
    departureSent = false;
    callNowState = kCallNone;
    // These entries name crates of the boat just dropped. Left in place, they would let a late
    // reply mark the crate at the same index of the next boat.
    fillsSent.clear();
}

// --- Queries ---

CrateObject* OrderBoatMgr::getCrateObject(int index) {
    // The index in a reply is used as a position in the vector, while commands send crate->index,
    // so the two must agree. Replies pass a char that may be negative or too large; both give
    // null.
    if (index < 0 || index >= static_cast<int>(crates.size())) return nullptr;
    return crates[index].get();
}

// The result is a code and not a yes or no: 3 is nonzero although the player is short.
int OrderBoatMgr::canFillCrate(CrateObject* crate) {
    if (!crate || crate->filled || !dataMgr) return 0;
    return dataMgr->getInventory()->isRequirementMeet(crate->itemId, crate->count);
}

bool OrderBoatMgr::canHelpCrate(CrateObject* crate) {
    return crate && crate->helpAsked && !crate->filled;
}

bool OrderBoatMgr::hasOrderNeedHelp() {
    for (const auto& crate : crates)
        if (canHelpCrate(crate.get())) return true;
    return false;
}

// Filled crates that had asked for help still count, so a helper's fill does not free a place
// under getMaxHelp().
int OrderBoatMgr::getCountHelped() {
    int n = 0;
    for (const auto& crate : crates)
        if (crate->helpAsked) ++n;
    return n;
}

int OrderBoatMgr::getMaxHelp() {
    return DockBoatConfig::share()->getMaxCrateHelp();
}

bool OrderBoatMgr::isFillAllCrate() {
    // Without this check the loop would find nothing unfilled and report an absent boat as
    // complete, which would let doUpdateDeparture() pay a bonus for it.
    if (crates.empty()) return false;
    for (const auto& crate : crates)
        if (!crate->filled) return false;
    return true;
}

bool OrderBoatMgr::canMoveNowDontOrder() {
    if (crates.empty()) return false;
    for (const auto& crate : crates)
        if (crate->filled || crate->helpAsked) return false;
    return true;
}

// The comparison is strict: with an arrival time of 100 the answer is false at 100 and true from
// 101.
bool OrderBoatMgr::canArriveOrder() const {
    return arrivalTime > 0 && arrivalTime < GameClock::now();
}

bool OrderBoatMgr::canDeparture() const {
    return departureTime > 0 && departureTime < GameClock::now();
}

// --- Commands ---

void OrderBoatMgr::sendGetDataOrder(int userId, char renew, char paid) {
    // Queued as a plain request costing 0 rubies; doGetOrderBoatNow() writes the price into this
    // entry right afterwards.
    boatRequestsSent.push_back({userId, 0, arrivalTime});
    sendPacket<SendGetDataOrderBoat>(userId, renew, paid);
}

bool OrderBoatMgr::takeBoatAnswer(bool loadable, int error) {
    if (boatRequestsSent.empty()) {
        eng::log("boat data answers no request, dropped");
        return false;
    }
    // Copied because pop_front() destroys the entry. It is removed whatever the outcome, since
    // answers are matched by order alone and a leftover entry would shift all later matches.
    const SentBoatRequest answered = boatRequestsSent.front();
    boatRequestsSent.pop_front();
    // The boat of a farm the player has left is not the one on screen; a paid call still settles.
    const bool shown = answered.owner == shownOwnerId();
    if (!shown) eng::log("boat data of farm %d answers a farm left, dropped", answered.owner);
    // Ends here for a good answer and for a failed free one. Only a failed paid call goes on to
    // the refund: if 10 rubies were taken when it was sent, 10 come back.
    if ((loadable && error == 0) || answered.rubies == 0) return shown && loadable && error == 0;
    eng::log("boat call refused (error %d): %d rubies given back", error, answered.rubies);
    if (dataMgr) dataMgr->addXu(answered.rubies);
    // A success cut short may have been charged: the server's balance is asked as well.
    if (error == 0) askBalance(Balance::ruby);
    callNowState = kCallNone;
    // The old arrival clock returns only if no newer one has been set meanwhile and the player is
    // at home, so a visited farm's clock is not overwritten.
    if (ownFarm() && arrivalTime == 0) arrivalTime = answered.arrivalBefore;
    if (GUIOrderNextBoat* next = guiMgr ? guiMgr->orderNextBoat : nullptr; next && next->isVisible())
        next->refresh();
    if (effMgr)
        effMgr->addEffText(VisibleRect::center(), CCLocalizedString("text_boat_call_refused", "text"), 3);
    return false;
}

void OrderBoatMgr::sendFillCrate(char index, char bought) {
    rememberFill(cmd::kFillCrateOrderBoat, index, bought);
    sendPacket<SendFillCrateOrderBoat>(index, bought);
}

void OrderBoatMgr::fillCrate(char index, char bought) {
    fillCrate(getCrateObject(index), bought);
}

void OrderBoatMgr::fillCrate(CrateObject* crate, char bought) {
    if (crate) sendFillCrate(static_cast<char>(crate->index), bought);
}

void OrderBoatMgr::sendNeedHelp(char index) {
    sendPacket<SendNeedHelpOrderBoat>(index);
}

void OrderBoatMgr::needHelpFillCrate(CrateObject* crate) {
    if (!crate) return;
    // Marked before the server answers. The raised counter makes doFillCrate() refuse the crate
    // until processNeedHelpOrder() clears it.
    crate->helpAsked = true;
    ++crate->requestsInFlight;
    sendNeedHelp(static_cast<char>(crate->index));
}

void OrderBoatMgr::sendHelp(int ownerUid, char index, char bought) {
    // Counted when the help is sent, not when it is confirmed, and not for a crate of the player's
    // own farm.
    if (ownerUid != ownId()) AchivementMgr::getInstance()->updateAchivement(kAchievementHelpFriend, 1, -1);
    rememberFill(cmd::kHelpOrderBoat, index, bought);
    sendPacket<SendHelpOrderBoat>(ownerUid, index, bought);
}

void OrderBoatMgr::rememberFill(int command, char index, char bought) {
    fillsSent.push_back({command, index, bought});
}

// With fills of crates 2 and 5 waiting, a reply naming 5 removes that entry and leaves 2, while a
// refusal without a body takes 2, the oldest, and writes its index and flag into the caller's
// variables.
bool OrderBoatMgr::takeAnsweredFill(int command, bool carried, char& index, char& bought) {
    auto sameCommand = [command](const SentFill& f) { return f.command == command; };
    auto it = carried ? std::find_if(fillsSent.begin(), fillsSent.end(),
                                     [&](const SentFill& f) { return sameCommand(f) && f.index == index; })
                      : std::find_if(fillsSent.begin(), fillsSent.end(), sameCommand);
    if (it == fillsSent.end()) {
        eng::log("reply %d answers no fill of crate %d, dropped", command, index);
        return false;
    }
    if (!carried) {
        index = it->index;
        bought = it->bought;
    }
    fillsSent.erase(it);
    return true;
}

void OrderBoatMgr::helpFillCrate(int ownerUid, CrateObject* crate, char bought) {
    if (!crate) return;
    sendHelp(ownerUid, static_cast<char>(crate->index), bought);
    FriendlyManager::share()->addPoint(kHelpFriendlyPoints);
}

void OrderBoatMgr::sendCastOff() {
    AchivementMgr::getInstance()->cleanAchivement(kAchievementBoats);
    sendPacket<SendCastOffOrderBoat>();
    // The reply handler asks leavings about this command before it accepts a cast-off reply, so
    // the request must be recorded here.
    leavings.sent(cmd::kCastOffOrderBoat);
}

void OrderBoatMgr::sendDeparture() {
    if (!ownFarm()) return;
    AchivementMgr::getInstance()->updateAchivement(kAchievementBoats, 1, -1);
    sendPacket<SendDepartureOrderBoat>();
    leavings.sent(cmd::kDepartureOrderBoat);
}

// --- Actions ---

int OrderBoatMgr::doFillCrate(CrateObject* crate, char bought) {
    // A second tap while a fill or a help request is pending stops here; otherwise the items would
    // leave the stock twice.
    if (!crate || crate->requestsInFlight > 0) return 0;
    ++crate->requestsInFlight;
    // Only a visitor's fill goes out as help. The owner filling a crate that asked for help sends
    // an ordinary fill.
    if (crate->helpAsked && !ownFarm()) {
        helpFillCrate(shownOwnerId(), crate, bought);
    } else {
        fillCrate(crate, bought);
    }
    // Taken without waiting for the reply: a crate of 10 lowers the stock by 10 now, and
    // giveBackFill() returns what is due if the server refuses.
    if (dataMgr) dataMgr->addItemInventory(crate->itemId, -crate->count, true);
    return 1;
}

// On a visited farm this only stops the clock; no request for a new boat goes out.
void OrderBoatMgr::doUpdateArriveOrder(bool paid) {
    arrivalTime = 0;
    if (ownFarm()) sendGetDataOrder(ownId(), 1, paid ? 1 : 0);
}

void OrderBoatMgr::doUpdateDeparture() {
    // Comes before the bonus so that a repeated call cannot pay it twice. The flag falls again
    // with the cast-off or departure reply, or in clean().
    if (departureSent) return;
    if (isFillAllCrate()) {
        doAddBonus();
        hideBoard();
    }
    departureTime = 0;
    sendDeparture();
    departureSent = true;
    if (Plane* p = plane()) p->doPayOrder();
}

void OrderBoatMgr::doAddBonus() {
    if (!dataMgr) return;
    dataMgr->addExp(bonusExp);
    dataMgr->addTicket(bonusTicket, 1);
    // Stays at the default point when there is no dock or map layer; the bonus is still granted
    // and only the flights start from elsewhere.
    eng::Point from;
    Dock* d = dock();
    GameWorld* world = game ? game->world : nullptr;
    if (d && world && world->getMapLayer()) from = world->getMapLayer()->locationToScreen(d->getPosition());
    if (effMgr) {
        effMgr->addEffHarvest(from, bonusTicket, 1, 0, nullptr, 0);
        effMgr->addEffHarvest(from, "exp", bonusExp, 0.4f, nullptr, 0);
    }
    // A count below 1 would take items away instead of giving them.
    if (bonusItem.empty() || bonusItemCount <= 0) return;
    dataMgr->addItemInventory(bonusItem, bonusItemCount, false);
    if (effMgr) effMgr->addEffHarvest(from, bonusItem, bonusItemCount, 0.6f, nullptr, 0);
}

void OrderBoatMgr::doCastOff() {
    sendCastOff();
    if (Plane* p = plane()) p->doPayOrder();
    hideBoard();
}

int OrderBoatMgr::getPriceCallNow() const {
    // The price rises by one table price per call already made: at 5 rubies and a count of 2 it is
    // 5 * (2 + 1) = 15.
    return sat::mul(DockBoatConfig::share()->getRubyCallArrive(), sat::add(callNowCount, 1));
}

void OrderBoatMgr::doGetOrderBoatNow() {
    const int price = getPriceCallNow();
    if (price < 0) return;  // a table price below 0 would pay the player
    if (!dataMgr || !dataMgr->checkUseGem(price, true) || !ownFarm()) return;
    // Saved first because doUpdateArriveOrder() zeroes the clock before the request is queued, so
    // the queued entry would hold 0 and a refusal could not restore the arrival.
    const long long arrival = arrivalTime;
    doUpdateArriveOrder(true);
    // back() is the request just queued: doUpdateArriveOrder() sends one only on the own farm,
    // which was checked above.
    boatRequestsSent.back().rubies = price;
    boatRequestsSent.back().arrivalBefore = arrival;
    dataMgr->addXu(-price);
    callNowState = kCallPaid;
}

// --- Replies ---

void OrderBoatMgr::settleFilledElsewhere(CrateObject* crate, char bought, bool byHelp) {
    crate->filled = true;
    if (GUIOrderBoatTable* b = board()) {
        if (byHelp)
            b->processDoHelpOrderBoat(static_cast<char>(crate->index), bought, false, false);
        else
            b->processDoFillOrderBoat(static_cast<char>(crate->index), bought, false, false);
    }
    giveBackFill(crate, bought);
}

void OrderBoatMgr::giveBackFill(CrateObject* crate, char bought) {
    // For a crate of 10 with 4 bought, a refused purchase returns 10 - 4 = 6 items; a refused
    // plain fill returns all 10.
    const int back = bought ? crate->count - crate->boughtCount : crate->count;
    crate->boughtCount = 0;
    if (back > 0 && dataMgr) dataMgr->addItemInventory(crate->itemId, back, true);
}

void OrderBoatMgr::processReceiveFillOrderBoat(char error, char index, char bought) {
    if (error == 0) {
        // Rewards are booked before the board is told, so it finds the crate already marked as
        // filled.
        processFillCrate(index, bought);
        if (GUIOrderBoatTable* b = board()) b->processDoFillOrderBoat(index, bought, true, false);
        return;
    }
    if (bought) askBalance(Balance::ruby);
    CrateObject* crate = getCrateObject(index);
    if (error == kErrorAlreadyFilled || error == kErrorAlreadyFilled2) {
        if (crate) settleFilledElsewhere(crate, bought, false);
        return;
    }
    if (crate) {
        giveBackFill(crate, bought);
        // Reopens the crate for another try, which doFillCrate() would otherwise refuse.
        crate->requestsInFlight = 0;
    }
    if (guiMgr && guiMgr->disconnect) guiMgr->disconnect->showWithError(error, cmd::kFillCrateOrderBoat);
}

void OrderBoatMgr::processReceiveHelpOrderBoat(char error, char index, char bought) {
    if (error == 0) {
        processFillCrate(index, bought);
        if (GUIOrderBoatTable* b = board()) b->processDoHelpOrderBoat(index, bought, true, false);
        return;
    }
    if (bought) askBalance(Balance::ruby);
    CrateObject* crate = getCrateObject(index);
    if (error == kErrorAlreadyFilled || error == kErrorAlreadyFilled2) {
        if (crate) settleFilledElsewhere(crate, bought, true);
        return;
    }
    // The help did not happen: its items and its friendly points go back.
    if (crate) {
        giveBackFill(crate, bought);
        FriendlyManager::share()->addPoint(-kHelpFriendlyPoints);
    }
    // Reloads the boat of the farm on screen, since the refusal shows that the crates held here
    // may be out of date.
    sendGetDataOrder(shownOwnerId(), 0, 0);
    hideBoard();
}

void OrderBoatMgr::processFillCrate(CrateObject* crate, char) {
    if (!crate) return;
    crate->filled = true;
    crate->boughtCount = 0;
    AchivementMgr::getInstance()->updateAchivement(kAchievementFillGold, crate->gold, -1);
    if (!dataMgr) return;
    dataMgr->addGold(crate->gold);
    dataMgr->addExp(crate->exp);
}

void OrderBoatMgr::processNeedHelpOrder(char index) {
    if (CrateObject* crate = getCrateObject(index)) crate->requestsInFlight = 0;
}

void OrderBoatMgr::processDoNotifyHelpOrderBoat(char index, int friendUid, const std::string& friendName) {
    // The push is about the own boat: while another farm is shown its crates are not the ones meant.
    if (!ownFarm() || friendUid == ownId()) return;
    CrateObject* crate = getCrateObject(index);
    if (!crate) return;
    crate->friendId = friendUid;
    crate->friendName = friendName;
    // Only the state changes: the gold and exp that processFillCrate() adds for a fill by this
    // player are not added here.
    crate->filled = true;
    if (GUIOrderBoatTable* b = board()) b->processDoHelpOrderBoat(index, 0, false, false);
}

void OrderBoatMgr::processReceiveCastOff(long long arrival, const std::vector<std::string>& next) {
    arrivalTime = arrival;
    nextItems = next;
    // doCastOff() leaves the departure clock running, so it is stopped here. For a departure,
    // doUpdateDeparture() and updateTime() have already zeroed it before sending.
    departureTime = 0;
    departureSent = false;
}

void OrderBoatMgr::processReceiveDeparture(long long arrival, const std::vector<std::string>& next) {
    arrivalTime = arrival;
    nextItems = next;
    departureSent = false;
}

// --- Tick ---

void OrderBoatMgr::updateTime() {
    if (canArriveOrder()) {
        doUpdateArriveOrder(false);
        if (guiMgr && guiMgr->orderNextBoat) guiMgr->orderNextBoat->hide();
    }
    if (!canDeparture()) return;
    departureTime = 0;
    // A full boat departs; an incomplete one on the own farm is replaced by asking for a renewed
    // boat. In both cases the board closes and the plane leaves.
    if (isFillAllCrate()) {
        sendDeparture();
    } else if (ownFarm()) {
        sendGetDataOrder(ownId(), 1, 0);
    }
    hideBoard();
    if (Plane* p = plane()) p->doPayOrder();
}
