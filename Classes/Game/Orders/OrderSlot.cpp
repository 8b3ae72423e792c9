/*
 * Carries one order from its filling through delivery to the wait for the next. A visitor's
 * delivery puts the rewards except experience into the inventory, while a board delivery hands
 * gold and experience to npcOrderMgr as the truck's reward. Either way the required items are then
 * taken and the slot is emptied. Slot number and type survive that, because updateTime needs them
 * to request the next order.
 */
#include "Game/Orders/OrderSlot.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/BaseNPC.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/net/ReceiveTruckData.h"
#include "Network/GameClock.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"

namespace {

int amountOf(const OrderSlot::ItemMap& items, const char* key) {
    auto it = items.find(key);
    return it == items.end() ? 0 : it->second;
}

}  // namespace

// True comes back even for a duplicate whose count was ignored: 3 and then 5 of one item leaves 3.
bool OrderSlot::pushRequire(const std::string& item, int count) {
    require.emplace(item, count);
    return true;
}

bool OrderSlot::pushReward(const std::string& item, int amount) {
    reward.emplace(item, amount);
    return true;
}

int OrderSlot::canDeliverOrder() const {
    return dataMgr ? dataMgr->getInventory()->isRequirementMeet(require) : 0;
}

void OrderSlot::deliverOrder() {
    if (type == 1) {
        deliverOrderNpc();
    } else if (type == 2) {
        deliverOrderNeighbor();
    }
    if (dataMgr) {
        for (const auto& [item, count] : require) dataMgr->addItemInventory(item, -count, true);
    }
    // Must come last, as the steps above still read both item maps.
    clean();
}

void OrderSlot::deliverOrderNpc() {
    GameWorld* world = game ? game->world : nullptr;
    BaseNPC* visitor = world ? world->getNpcById(NpcOrderMgr::getIdNpcBySlot(avatar)) : nullptr;
    // Start point of the gold effect only; without a visitor or map layer the reward is still
    // paid.
    eng::Point screen;
    if (visitor && world->getMapLayer())
        screen = world->getMapLayer()->locationToScreen(visitor->getPosition());
    for (const auto& [item, amount] : reward) {
        // The experience comes with the server's yes (NpcOrderMgr::processDeliverOrder), so that a
        // refusal has no level to take back.
        if (item == "exp") continue;
        if (item == "gold" && effMgr) effMgr->addEffHarvest(screen, item, amount, 0, nullptr, 0);
        // The server has already credited the reward: a full store must not lose it.
        if (dataMgr) dataMgr->addItemInventory(item, amount, false);
    }
}

void OrderSlot::deliverOrderNeighbor() {
    if (!npcOrderMgr) return;
    ReceiveTruckData cargo;
    cargo.gold = amountOf(reward, "gold");
    cargo.exp = amountOf(reward, "exp");
    npcOrderMgr->setTructData(&cargo);
}

void OrderSlot::clean() {
    require.clear();
    reward.clear();
    available = false;
    timeRenew = 0;
}

void OrderSlot::updateTime() {
    const long long now = GameClock::now();
    // Zero means no wait is running. The comparison is strict: a renew time of 100 asks at 101,
    // although getTimeToWait already gives 0 at 100.
    if (timeRenew >= 1 && timeRenew < now) {
        timeRenew = 0;  // before sending, so that a slow reply never brings a second request
        if (npcOrderMgr) npcOrderMgr->sendGetNewOrder(slot, type, 0);
    }
}

long long OrderSlot::getTimeToWait() const {
    const long long left = sat::sub64(timeRenew, GameClock::now());
    return left >= 1 ? left : 0;
}
