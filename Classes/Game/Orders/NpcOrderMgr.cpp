/*
 * Holds visitor orders and board orders in two maps keyed by slot and keeps them in step with the
 * server. Order lists fill the maps; later a new-order reply replaces one slot, while deliveries,
 * deletions and renewal times change an order in place. New-order requests and deliveries are
 * queued as they go out, and their replies are matched against those queues. A delivery is booked
 * here at once and undone from its saved copy if the server refuses it. Board rewards wait as
 * truck amounts until the truck stands still and the bonus is collected.
 */
#include "Game/Orders/NpcOrderMgr.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <tuple>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Deco/OrderTable.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIDisconnect.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/GUINpcOrder.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/HumanOrderNPC.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Orders/net/ReceiveDataNewOrder.h"
#include "Game/Orders/net/ReceiveDataOrderNpc.h"
#include "Game/Orders/net/ReceiveDeliverOrder.h"
#include "Game/Orders/net/ReceiveTimeRenewOrder.h"
#include "Game/Orders/net/ReceiveTruckData.h"
#include "Game/Orders/net/ReceiveTruckDataBonus.h"
#include "Game/Orders/net/SendDeleteOrder.h"
#include "Game/Orders/net/SendDeliverOrder.h"
#include "Game/Orders/net/SendGetNewOrder.h"
#include "Game/Orders/net/SendGetOrderNpc.h"
#include "Game/Orders/net/SendGetTruckData.h"
#include "Game/Orders/net/SendReceiveTruckBonus.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/VisibleRect.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Utility/BoundedJson.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "Utility/TicketConfig.h"
#include "engine/base/Log.h"

NpcOrderMgr* npcOrderMgr = nullptr;

namespace {

using rapidjson::Value;

// The board shows slots 0 to 8 and the wire carries a slot as one byte.
constexpr int kMaxSlot = 127;
// The tutorial step from which the board starts even before the tutorial ends.
constexpr int kBoardTutorialStep = 35;

// An integer member, 0 when it is missing or not an integer.
long long integer(const Value& order, const char* key) {
    auto it = order.FindMember(key);
    if (it == order.MemberEnd() || !it->value.IsInt64()) return 0;
    return it->value.GetInt64();
}

int integer32(const Value& order, const char* key) {
    const long long v = integer(order, key);
    // A value outside the int range becomes 0 instead of being cut down: 4294967297 would
    // otherwise turn into 1.
    return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int>(v);
}

// Adds the item counts of an object member; entries that are not 32-bit integers, or below `least`,
// are left out.
template <class Push>
void items(const Value& order, const char* key, int least, Push push) {
    auto it = order.FindMember(key);
    if (it == order.MemberEnd() || !it->value.IsObject()) return;
    for (const auto& entry : it->value.GetObject()) {
        std::string item(entry.name.GetString(), entry.name.GetStringLength());
        if (!CStringUtils::isItemId(item)) {
            eng::log("order %s entry with an unusable item id, left out", key);
            continue;
        }
        if (!entry.value.IsInt()) {
            eng::log("order %s entry %s is not an integer, left out", key, item.c_str());
            continue;
        }
        if (entry.value.GetInt() < least) {
            eng::log("order %s entry %s x%d out of range, left out", key, item.c_str(), entry.value.GetInt());
            continue;
        }
        push(item, entry.value.GetInt());
    }
}

// The fields every order carries; the caller sets slot and kind.
std::unique_ptr<OrderSlot> readOrder(const Value& order, bool goldAndExpAreShown) {
    auto owned = std::make_unique<OrderSlot>();
    OrderSlot* slot = owned.get();
    // A delivery takes what is required and adds the reward: a need below 1 or a reward below 0 would
    // turn one into the other.
    items(order, "require", 1,
          [slot](const std::string& item, int count) { slot->pushRequire(item, count); });
    // The reward keeps the base amounts. The shown gold and exp are set here only for a single new
    // order, which has no percent bonus; for a list, fillList works them out after this returns.
    items(order, "reward", 0, [slot, goldAndExpAreShown](const std::string& item, int amount) {
        slot->pushReward(item, amount);
        if (item == "gold") {
            slot->setOriginalGold(amount);
            if (goldAndExpAreShown) slot->setGoldNumber(amount);
        } else if (item == "exp") {
            slot->setOriginalExp(amount);
            if (goldAndExpAreShown) slot->setExpNumber(amount);
        }
    });
    slot->setAvaiabe(integer32(order, "avaiable"));
    slot->setTimeRenew(integer(order, "timeRenew"));
    slot->setGreenTicket(integer32(order, "isGreen"));
    return owned;
}

// A member name as a slot number: decimal digits only, within the wire's byte; -1 otherwise.
int slotNumber(const Value& name) {
    const char* text = name.GetString();
    // The largest slot, 127, has three digits, so a longer name can't be one, and the cut also
    // keeps strtol far from overflow.
    if (name.GetStringLength() == 0 || name.GetStringLength() > 3) return -1;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text, &end, 10);
    // strtol stops at the first non-digit, so "12a" ends after two characters and fails the length
    // comparison. It accepts a leading sign or space by itself, hence the separate tests. "007"
    // passes and means slot 7.
    if (errno != 0 || end != text + name.GetStringLength() || n < 0 || n > kMaxSlot || text[0] == '-' ||
        text[0] == '+' || text[0] == ' ')
        return -1;
    return static_cast<int>(n);
}

bool parseObject(const std::string& json, rapidjson::Document& doc) {
    if (!boundedjson::parse(doc, json) || !doc.IsObject()) {
        eng::log("order data is not a JSON object, left out");
        return false;
    }
    return true;
}

GameWorld* world() {
    return game ? game->world : nullptr;
}

Car* truck() {
    GameWorld* w = world();
    // Null when there is no world, no character under the truck's id, or one that is not a Car;
    // callers check for it.
    return w ? dynamic_cast<Car*>(w->getNpcById(NpcOrderMgr::kTruckId)) : nullptr;
}

eng::Point screenOf(eng::Node* node) {
    GameWorld* w = world();
    // Without a map the result is a default point, so an effect still gets a position to start
    // from.
    if (!node || !w || !w->getMapLayer()) return eng::Point();
    return w->getMapLayer()->locationToScreen(node->getPosition());
}

// The truck's reward is added to the player's gold and experience: one below 0 would take them away.
int truckReward(int amount, const char* what) {
    if (amount >= 0) return amount;
    eng::log("truck %s %d refused", what, amount);
    return 0;
}

int myLevel() {
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}

}  // namespace

NpcOrderMgr::~NpcOrderMgr() = default;

void NpcOrderMgr::updateTime() {
    for (SlotMap* slots : {&visitorSlots, &boardSlots}) {
        for (auto& [number, slot] : *slots) {
            // Only slots still waiting for their next order are ticked; one that can be delivered
            // has no wait to count.
            if (!slot->getAvaiable()) slot->updateTime();
        }
    }
    orderBoatMgr.updateTime();
}

void NpcOrderMgr::clean() {
    truckBonusPending = false;
    // Destroys the OrderSlot objects of both maps, so pointers obtained from getOrder must not be
    // used after this. With the sent queues emptied too, a late delivery or new-order reply
    // matches nothing and is dropped.
    visitorSlots.clear();
    boardSlots.clear();
    visitingSlots.clear();
    newOrdersSent.clear();
    deliveriesSent.clear();
    orderRequests.clear();
    orderBoatMgr.clean();
}

void NpcOrderMgr::sendGetDataOrderNpc() {
    // Visitor orders are asked for from level 3 and board orders from level 4. Without player data
    // myLevel gives 0, so neither request goes out.
    if (myLevel() <= 2) return;
    SendGetOrderNpc request;
    request.putData(kVisitor);
    sendRequest(request);
    orderRequests.sent(cmd::kGetOrderNpc);
}

void NpcOrderMgr::sendGetDataOrderNeighbor() {
    if (myLevel() < 4) return;
    SendGetOrderNpc request;
    request.putData(kBoard);
    sendRequest(request);
    orderRequests.sent(cmd::kGetOrderNpc);
}

NpcOrderMgr::SlotMap* NpcOrderMgr::getOrderMap(int kind) {
    if (kind == kVisitor) return &visitorSlots;
    if (kind == kBoard) return &boardSlots;
    return nullptr;
}

OrderSlot* NpcOrderMgr::getOrder(int kind, int slot) {
    SlotMap* slots = getOrderMap(kind);
    if (!slots) return nullptr;
    auto it = slots->find(slot);
    // The map keeps ownership. The pointer holds until the slot is replaced or the maps are
    // cleared, so look it up again instead of storing it.
    return it == slots->end() ? nullptr : it->second.get();
}

int NpcOrderMgr::getIdNpcBySlot(int avatar) {
    // Takes the order's avatar, not its slot: avatars 1 to 4 give characters 2 to 5, and any other
    // value gives character 1. Different orders can therefore want the same character.
    return avatar >= 1 && avatar <= 4 ? avatar + 1 : 1;
}

void NpcOrderMgr::fillList(SlotMap& slots, int kind, const std::string& json) {
    rapidjson::Document doc;
    if (!parseObject(json, doc)) return;
    for (const auto& member : doc.GetObject()) {
        const int number = slotNumber(member.name);
        if (number < 0 || !member.value.IsObject()) {
            eng::log("order list entry \"%s\" is not a slot's order, left out", member.name.GetString());
            continue;
        }
        // This also covers slots filled by an earlier list: a second list adds missing slots but
        // does not refresh those already held. Replacing an order is the job of
        // receiveDataNewOrder.
        if (slots.count(number)) continue;  // the first entry of a slot wins
        const Value& order = member.value;
        std::unique_ptr<OrderSlot> slot = readOrder(order, false);
        slot->setSlot(number);
        slot->setType(kind);
        if (kind == kBoard) {
            slot->setGoldBonusLevel(integer32(order, "goldLevelBonus"));
            slot->setExpBonusLevel(integer32(order, "expLevelBonus"));
            const int goldPercent = integer32(order, "curGoldPercent");
            const int expPercent = integer32(order, "curExpPercent");
            slot->setGoldBonusPercent(goldPercent);
            slot->setExpBonusPercent(expPercent);
            const long long gold = slot->getOriginalGold();
            const long long exp = slot->getOriginalExp();
            // The sum is done in 64 bits so the product can't overflow an int before the division.
            // Gold 250 with 20 percent gives 250 + 5000 / 100 = 300; fractions are dropped, so 33
            // with 10 percent gives 36.
            slot->setGoldNumber(sat::toInt(gold + gold * goldPercent / 100));
            slot->setExpNumber(sat::toInt(exp + exp * expPercent / 100));
        } else {
            slot->setAvatar(integer32(order, "avatar"));
        }
        slots.emplace(number, std::move(slot));
    }
}

void NpcOrderMgr::replaceSlot(SlotMap& slots, std::unique_ptr<OrderSlot> order) {
    const int number = order->getSlot();
    // The assignment destroys the order that was in the slot. Visitors are unaffected because they
    // keep the slot number and look the order up.
    slots[number] = std::move(order);
}

void NpcOrderMgr::refreshOrderTable() {
    GameWorld* w = world();
    if (OrderTable* table = w ? w->getOrderTable() : nullptr) table->updateOrder();
}

void NpcOrderMgr::startBoard() {
    // The board starts without a tutorial manager, after the tutorial, during its order-table
    // part, or from step 36 on. Until then the orders are kept in boardSlots but the truck is
    // neither shown nor asked for.
    const bool allowed = !tutorialMgr || tutorialMgr->isFinishTutorial() || tutorialMgr->isTutOrderTable() ||
                         tutorialMgr->indexStepCur > kBoardTutorialStep;
    if (!allowed) return;
    if (tutorialMgr && !tutorialMgr->isFinishTutorial())
        eng::log("tutorial: board step with %zu orders", boardSlots.size());
    if (Car* car = truck()) car->setVisible(true);
    sendGetTruckData();
    refreshOrderTable();
}

void NpcOrderMgr::receiveDataOrder(ReceiveDataOrderNpc* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    if (reply->kind == kVisitor) {
        fillList(visitorSlots, kVisitor, reply->json);
        // These orders were there already when the list came, so the visitor is placed by
        // playStart and does not walk in after a delay.
        showNpcOrder(false);
    } else if (reply->kind == kBoard) {
        fillList(boardSlots, kBoard, reply->json);
        startBoard();
    }
}

void NpcOrderMgr::receiveDataNewOrder(ReceiveDataNewOrder* reply) {
    if (!reply) return;
    int kind = reply->kind;
    int number = reply->slot;
    const bool carried = reply->namesSlot;
    // A reply that names its slot has to match a queued request for that kind and slot. One that
    // doesn't is taken as the answer to the oldest request. With an empty queue begin equals end,
    // so both cases end in the drop below.
    auto answered = newOrdersSent.begin();
    if (carried)
        answered = std::find(newOrdersSent.begin(), newOrdersSent.end(), std::make_pair(kind, number));
    if (answered == newOrdersSent.end()) {
        eng::log("new order for slot %d answers no request, dropped", number);
        return;
    }
    // Kind and slot are copied out before the erase, which invalidates the iterator.
    if (!carried) std::tie(kind, number) = *answered;
    // Erased before the error handling, since a retry queues the same pair again and would
    // otherwise leave it there twice, keeping isNewOrderPending true after the answer.
    newOrdersSent.erase(answered);
    if (reply->getErrorCode() == 0) {
        SlotMap* slots = getOrderMap(kind);
        rapidjson::Document doc;
        if (slots && number >= 0 && parseObject(reply->json, doc)) {
            std::unique_ptr<OrderSlot> order = readOrder(doc, true);
            order->setSlot(number);
            order->setType(kind);
            if (kind == kBoard) {
                order->setGoldBonusLevel(0);
                order->setExpBonusLevel(0);
                order->setGoldBonusPercent(0);
                order->setExpBonusPercent(0);
            } else {
                order->setAvatar(integer32(doc, "avatar"));
            }
            replaceSlot(*slots, std::move(order));
            if (kind == kVisitor) {
                showNpcOrder(true);
            } else {
                if (guiMgr && guiMgr->orderTable) guiMgr->orderTable->updateSlot(number);
                refreshOrderTable();
            }
        }
        // An accepted answer ends the run of retries, so the next request for this slot starts
        // counting from 0.
        retryCounts.erase({kind, number});
        return;
    }
    // Only kRetryError is worth sending again; any other error is final and at most returns the
    // price of a speed-up.
    if (reply->getErrorCode() != kRetryError) {
        giveBackSpeedUp(kind, number, reply->getErrorCode());
        return;
    }
    int& retries = retryCounts[{kind, number}];
    // The count starts at 0 and is tested before it is raised, so requests are sent again at
    // counts 0 through kMaxRetries, and the next such error brings up the disconnect dialog.
    if (retries > kMaxRetries) {
        if (guiMgr && guiMgr->disconnect)
            guiMgr->disconnect->showWithError(kRetryError, reply->getCommandId());
        return;
    }
    auto paid = lastPaid.find({kind, number});
    // The retry carries the same paid mark as the first request, so a paid speed-up stays paid
    // without taking rubies again.
    sendGetNewOrder(number, kind, paid == lastPaid.end() ? 0 : paid->second);
    ++retries;
}

// The board's speed-up took its rubies when the request went out; a refusal charged nothing, so they
// come back and the player is told, and the slot may be sped up again.
void NpcOrderMgr::giveBackSpeedUp(int kind, int slot, int error) {
    auto paid = lastPaid.find({kind, slot});
    if (kind != kBoard || paid == lastPaid.end() || paid->second == 0) return;
    // Cleared before the rubies are added: another refusal for this slot then stops at the test
    // above and pays nothing back a second time.
    paid->second = 0;
    const int price = GUIOrderTable::kSpeedUpPrice;
    eng::log("new order refused (error %d): %d rubies given back", error, price);
    if (dataMgr) dataMgr->addXu(price);
    if (effMgr)
        effMgr->addEffText(VisibleRect::center(), CCLocalizedString("text_order_speed_up_refused", "text"),
                           3);
}

int NpcOrderMgr::getRetryCount(int kind, int slot) const {
    auto it = retryCounts.find({kind, slot});
    return it == retryCounts.end() ? 0 : it->second;
}

bool NpcOrderMgr::isNewOrderPending(int kind, int slot) const {
    return std::find(newOrdersSent.begin(), newOrdersSent.end(), std::make_pair(kind, slot)) !=
           newOrdersSent.end();
}

void NpcOrderMgr::sendGetNewOrder(int slot, int kind, char paid) {
    lastPaid[{kind, slot}] = paid;
    // Each request adds its own entry, even for a slot already waiting, because
    // receiveDataNewOrder removes one entry per reply.
    newOrdersSent.emplace_back(kind, slot);
    SendGetNewOrder request;
    request.putData(kind, slot, paid);
    sendRequest(request);
}

void NpcOrderMgr::forgetVisiting(int slot) {
    for (auto it = visitingSlots.begin(); it != visitingSlots.end(); ++it) {
        if (*it == slot) {
            visitingSlots.erase(it);
            return;
        }
    }
}

bool NpcOrderMgr::doDeliverOrder(int slot, char kind, char bought, bool askLastCrop) {
    OrderSlot* order = getOrder(kind, slot);
    // A slot waiting for its next order has nothing to deliver.
    if (!order || !order->getAvaiable()) return false;
    // Result 0 opens the missing-items dialog, 2 opens the last-crop dialog unless askLastCrop is
    // false, and 3 stops without a dialog. Anything else goes on to the delivery, including 2 once
    // the player has confirmed.
    const int result = order->canDeliverOrder();
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (result == 0 || (result == 2 && askLastCrop)) {
        // Remembers which screen has to repeat the delivery when the dialog is answered; the
        // listeners below read it and reset it to -1.
        pendingMissKind = kind;
        if (dialog) {
            if (result == 0) {
                dialog->initWithDataMiss(order->getRequire());
            } else {
                dialog->initWithDataLast(order->getRequire());
            }
            dialog->setEventMissItemListener(this);
        }
        return false;
    }
    if (result == 3) return false;
    SendDeliverOrder request;
    request.putData(kind, slot, bought);
    AchivementMgr* achievements = AchivementMgr::getInstance();
    // The time is kept with the delivery so that a refusal withdraws the achievement count under
    // the same moment it was added. Visitor deliveries count without a time, marked by -1.
    const long long countedAt = kind == kVisitor ? -1 : GameClock::now();
    if (kind == kVisitor) {
        achievements->updateAchivement(1, 1, -1);
    } else {
        achievements->updateAchivement(0, 1, -1);
        achievements->updateAchivement(10, 1, countedAt);
    }
    sendRequest(request);
    // Only a delivery that went out frees the visitor's place: one waiting on the miss-item dialog
    // still stands on the farm and counts against the two visitors.
    if (kind == kVisitor) forgetVisiting(slot);
    // The copy has to be taken before deliverOrder changes the slot, as giveBackDelivery restores
    // the order and the truck amounts from it. Entries go to the back because answers are matched
    // from the front.
    deliveriesSent.push_back(
        {kind, slot, bought != 0, *order, truckGold, truckExp, truckExtraGold, truckExtraExp, countedAt});
    order->deliverOrder();
    return true;
}

void NpcOrderMgr::doDeleteOrder(int slot, char kind) {
    if (kind == kVisitor) {
        // The place is freed even if the slot turns out to hold no order, so a departed visitor
        // never blocks the next one.
        forgetVisiting(slot);
    } else if (kind != kBoard) {
        return;
    }
    OrderSlot* order = getOrder(kind, slot);
    if (!order) return;
    order->clean();
    SendDeleteOrder request;
    request.putData(kind, slot);
    sendRequest(request);
    orderRequests.sent(cmd::kDeleteOrder);
}

void NpcOrderMgr::onDoMissItemListener(std::map<std::string, int>) {
    // The 1 marks the shortfall as bought, where the last-crop answer passes 0; giveBackDelivery
    // later needs the difference. False keeps the last-crop question from being asked again.
    if (pendingMissKind == kVisitor && guiMgr && guiMgr->npcOrder) guiMgr->npcOrder->doDeliveOrder(1, false);
    if (pendingMissKind == kBoard && guiMgr && guiMgr->orderTable)
        guiMgr->orderTable->doDeleiveOrder(1, false);
    pendingMissKind = -1;
}

void NpcOrderMgr::onDoLassItemListener(std::map<std::string, int>) {
    if (pendingMissKind == kVisitor && guiMgr && guiMgr->npcOrder) guiMgr->npcOrder->doDeliveOrder(0, false);
    if (pendingMissKind == kBoard && guiMgr && guiMgr->orderTable)
        guiMgr->orderTable->doDeleiveOrder(0, false);
    pendingMissKind = -1;
}

void NpcOrderMgr::setRenew(int kind, int slot, long long renew, bool now) {
    if (OrderSlot* order = getOrder(kind, slot)) {
        // With now set, the renewal time in the reply is ignored and the current game time is used
        // instead. A slot that is no longer held changes nothing.
        order->setTimeRenew(now ? GameClock::now() : renew);
        if (guiMgr && guiMgr->orderTable) guiMgr->orderTable->showWaitTime();
    }
}

void NpcOrderMgr::processDeliverOrder(ReceiveDeliverOrder* reply) {
    if (!reply) return;
    // The server answers the deliveries in the order they went out; an answer to none is dropped.
    if (deliveriesSent.empty()) {
        eng::log("delivery answer with no delivery asked, dropped");
        return;
    }
    // A copy, not a reference, because pop_front destroys the queue's entry while the code below
    // still needs it.
    const SentDelivery answered = deliveriesSent.front();
    deliveriesSent.pop_front();
    if (reply->getErrorCode() != 0) {
        giveBackDelivery(answered, reply->getErrorCode());
        return;
    }
    payDeliveryExp(answered);
    setRenew(reply->kind, reply->slot, reply->timeRenew, reply->renewNow != 0);
    truckExtraGold = truckReward(reply->extraGold, "extra gold");
    truckExtraExp = truckReward(reply->extraExp, "extra exp");
    // The truck amounts are those on this side, since the reply carries only the extras. The flag
    // just permits the payout; receiveTruckBonus makes it once the truck has stopped.
    truckBonusPending = truckExp > 0 || truckGold > 0;
}

void NpcOrderMgr::settleUnreadableDelivery() {
    if (deliveriesSent.empty()) return;
    // The server took it; what its body would have renewed comes with the next order data.
    eng::log("delivery answer unreadable, settled as taken");
    payDeliveryExp(deliveriesSent.front());
    // The entry must go even though the reply is unreadable, or the next answer would be matched
    // to this delivery instead of its own.
    deliveriesSent.pop_front();
}

void NpcOrderMgr::payDeliveryExp(const SentDelivery& delivery) {
    // Board experience travels with the truck and is paid in receiveTruckBonus; paying it here too
    // would give it twice.
    if (delivery.kind == kBoard || !dataMgr) return;
    OrderSlot order = delivery.order;
    const auto& reward = order.getReward();
    auto exp = reward.find("exp");
    if (exp == reward.end() || exp->second <= 0) return;
    dataMgr->addItemInventory("exp", exp->second, false);
    if (effMgr) effMgr->addEffHarvest(VisibleRect::center(), "exp", exp->second, 0, nullptr, 0);
}

void NpcOrderMgr::giveBackDelivery(const SentDelivery& delivery, int error) {
    eng::log("delivery of order %d of kind %d refused (error %d), its goods given back", delivery.slot,
             delivery.kind, error);
    // Bought goods are not handed back item by item, as part of them never came from the storage.
    // Silo, warehouse and ruby balance are asked for again, while an ordinary delivery simply gets
    // its required items back.
    if (dataMgr && delivery.bought) {
        // The miss-item dialog bought the shortfall on this side only: the server's storage and
        // rubies stand.
        dataMgr->getInventory()->sendGetDataSilo();
        dataMgr->getInventory()->sendGetDataWare();
        askBalance(Balance::ruby);
    } else if (dataMgr) {
        OrderSlot order = delivery.order;
        for (const auto& [item, count] : order.getRequire())
            if (count > 0) dataMgr->addItemInventory(item, count, false);
    }
    // What the delivery counted toward the achievements is not the player's.
    AchivementMgr* achievements = AchivementMgr::getInstance();
    if (delivery.kind == kVisitor) {
        achievements->withdrawAchivement(1, 1, -1);
    } else {
        achievements->withdrawAchivement(0, 1, -1);
        achievements->withdrawAchivement(10, 1, delivery.countedAt);
    }
    // The slot holds the order again, unless a new one has come to it since.
    OrderSlot* slot = getOrder(delivery.kind, delivery.slot);
    // Available means a newer order has arrived, and writing the old copy over it would lose that
    // one.
    if (slot && !slot->getAvaiable()) *slot = delivery.order;
    if (delivery.kind == kBoard) {
        truckGold = delivery.truckGold;
        truckExp = delivery.truckExp;
        truckExtraGold = delivery.truckExtraGold;
        truckExtraExp = delivery.truckExtraExp;
        if (Car* car = truck()) {
            // The departure is called off before the state is chosen, and the choice uses the
            // amounts restored just above: a truck that still holds an earlier reward shows its
            // bonus, an empty one goes idle.
            car->cancelDeparture();
            if (truckGold > 0 || truckExp > 0)
                car->playStateHaveBonus();
            else
                car->playStateIdleNormal();
        }
        refreshOrderTable();
        if (guiMgr && guiMgr->orderTable && guiMgr->orderTable->isVisible()) guiMgr->orderTable->refresh();
    } else {
        // A visitor's reward but its experience was paid with the delivery: it goes back.
        OrderSlot order = delivery.order;
        if (dataMgr)
            for (const auto& [item, amount] : order.getReward())
                if (item != "exp" && amount > 0) dataMgr->addItemInventory(item, -amount, false);
        // The visitor who brought it, if still on the farm, stays with it; else the next one comes.
        GameWorld* w = world();
        auto* visitor = w && slot
                            ? dynamic_cast<HumanOrderNPC*>(w->getNpcById(getIdNpcBySlot(slot->getAvatar())))
                            : nullptr;
        if (visitor && visitor->isVisible() && slot->getAvaiable()) {
            visitor->takeOrderBack(slot);
            // doDeliverOrder removed the slot when the delivery went out; without this the visitor
            // would stand on the farm uncounted and a third could come.
            visitingSlots.push_back(delivery.slot);
        } else {
            showNpcOrder(false);
        }
    }
    if (effMgr)
        effMgr->addEffText(VisibleRect::center(), CCLocalizedString("text_order_delivery_refused", "text"),
                           3);
}

void NpcOrderMgr::processSetTimeRenewOrder(ReceiveTimeRenewOrder* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    setRenew(reply->kind, reply->slot, reply->timeRenew, reply->renewNow != 0);
}

void NpcOrderMgr::showNpcOrder(bool arriving) {
    if (visitorSlots.empty()) return;
    // Visitors already on the farm count toward the limit of two. With one present, a single
    // further order is let in before the loop breaks.
    int count = static_cast<int>(visitingSlots.size());
    GameWorld* w = world();
    if (!w) return;
    for (auto& [number, order] : visitorSlots) {
        if (count > 1) break;
        if (!order->getAvaiable()) continue;
        auto* visitor = dynamic_cast<HumanOrderNPC*>(w->getNpcById(getIdNpcBySlot(order->getAvatar())));
        // A visible character is busy with another order, so an order whose avatar leads to the
        // same character waits for a later call.
        if (!visitor || visitor->isVisible()) continue;
        visitor->setVisible(true);
        visitor->setOrder(order.get());
        ++count;
        visitingSlots.push_back(number);
        if (!arriving || (tutorialMgr && !tutorialMgr->isFinishTutorial())) {
            visitor->playToturial();
            // Outside an arrival, and during the tutorial, one call brings at most one visitor.
            return;
        }
        // The delay grows with the count so that visitors don't enter together: on an empty farm
        // the first waits 2 seconds and the second 4.
        visitor->playMovingGetOrder(2.0f * count);
    }
}

void NpcOrderMgr::showNpcOrderTut() {
    if (visitingSlots.empty()) {
        // With nobody on the farm this call only brings a visitor; the arrow needs a later call,
        // once that visitor has stopped walking.
        showNpcOrder(false);
        return;
    }
    // The arrow is meant for the first order in the map, so it is left out when the visitor who
    // came first carries a different one.
    if (visitorSlots.empty() || visitorSlots.begin()->first != visitingSlots.front()) return;
    GameWorld* w = world();
    const OrderSlot* first = visitorSlots.begin()->second.get();
    auto* visitor =
        w ? dynamic_cast<HumanOrderNPC*>(w->getNpcById(getIdNpcBySlot(first->getAvatar()))) : nullptr;
    if (!visitor || !visitor->isVisible() || visitor->isMoving()) return;
    const eng::Point p = visitor->getPosition() + eng::Point(0, visitor->getTopMarker().y);
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->showArrowAndMoveMap(p, p);
}

void NpcOrderMgr::sendGetTruckData() {
    SendGetTruckData request;
    request.putData();
    sendRequest(request);
    orderRequests.sent(cmd::kGetTruckData);
}

void NpcOrderMgr::sendReceiveTruckBonus() {
    SendReceiveTruckBonus request;
    request.putData();
    sendRequest(request);
    bonusRequests.sent(cmd::kReceiveTruckBonus);
}

bool NpcOrderMgr::answersTruckBonus() {
    return bonusRequests.answered(cmd::kReceiveTruckBonus);
}

void NpcOrderMgr::processGetTruckData(ReceiveTruckData* reply) {
    if (!reply || reply->getErrorCode() != 0) return;
    setTructData(reply);
    if (reply->exp > 0 || reply->gold > 0) truckBonusPending = true;
}

void NpcOrderMgr::setTructData(ReceiveTruckData* cargo) {
    if (!cargo) return;
    // Negative amounts are stored as 0, and the extras are set even when the truck brings no main
    // reward.
    truckExtraGold = truckReward(cargo->extraGold, "extra gold");
    truckExtraExp = truckReward(cargo->extraExp, "extra exp");
    truckExp = truckReward(cargo->exp, "exp");
    truckGold = truckReward(cargo->gold, "gold");
    if (cargo->exp > 0 || cargo->gold > 0) {
        if (Car* car = truck()) car->playStateHaveBonus();
    }
}

bool NpcOrderMgr::receiveTruckBonus() {
    if (!truckBonusPending) return false;
    Car* car = truck();
    // The pending flag stays set while the truck is away or about to leave, so a later call can
    // still pay the reward.
    if (!car || car->isMoving() || car->isDeparting()) return false;
    // Cleared before anything is paid, so a repeated call can't pay the same reward twice.
    truckBonusPending = false;
    car->playAniEffBonus();
    const eng::Point p = screenOf(car);
    if (effMgr) {
        if (truckExp > 0) {
            // This object is handed to just one effect, the exp one if there is exp and otherwise
            // the gold one, so the extras are shown once through onListenerEvent.
            effMgr->addEffHarvest(p, "exp", truckExp, 0, this, 0);
            if (truckGold > 0) effMgr->addEffHarvest(p, "gold", truckGold, 0, nullptr, 0);
        } else if (truckGold > 0) {
            effMgr->addEffHarvest(p, "gold", truckGold, 0, this, 0);
        }
    }
    if (dataMgr) {
        // The extras are paid here together with the main amounts: 120 gold with 30 extra adds 150
        // at once. The effects only show it.
        dataMgr->addExp(sat::add(truckExp, truckExtraExp));
        dataMgr->addGold(sat::add(truckGold, truckExtraGold));
    }
    sendReceiveTruckBonus();
    // Only the main amounts are reset; the extras have to last until onListenerEvent has shown
    // them.
    truckExp = 0;
    truckGold = 0;
    car->playStateIdleNormal();
    return true;
}

void NpcOrderMgr::onListenerEvent() {
    Car* car = truck();
    if (!car || car->isMoving()) return;
    const eng::Point p = screenOf(car);
    if (effMgr) {
        // Shows the extras without adding them to the player, since receiveTruckBonus has already
        // paid them.
        if (truckExtraGold > 0) effMgr->addEffHarvest(p, "goldBonus", truckExtraGold, 0, nullptr, 0);
        if (truckExtraExp > 0) effMgr->addEffHarvest(p, "expBonus", truckExtraExp, 0, nullptr, 0);
    }
    truckExtraGold = 0;
    truckExtraExp = 0;
}

void NpcOrderMgr::receiveTruckBonusTicket(ReceiveTruckDataBonus* reply) {
    if (!reply || reply->ticket.empty()) return;
    // A ticket name the configuration doesn't know gets a negative id and is refused before it
    // reaches the player's data.
    if (TicketConfig::share()->getId(reply->ticket) < 0) return;
    // Added before the world is looked up, so a missing world or effect manager costs the player
    // only the animation, not the ticket.
    if (dataMgr) dataMgr->addTicket(reply->ticket, 1);
    GameWorld* w = world();
    if (!w || !effMgr) return;
    const auto& npcs = w->getNpcs();
    auto known = npcs.find(kTruckId);
    if (known != npcs.end())
        effMgr->addEffHarvest(screenOf(known->second), reply->ticket, 1, 1.5f, nullptr, 0);
}
