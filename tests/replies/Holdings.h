#pragma once
// One snapshot of everything the player holds, by name, so that two of them compare whole and their
// difference reads as the names that moved: gold, rubies, experience, level, each item of the silo,
// warehouse and decoration store, keys, tickets, points, and the counters of the lobster pool, the
// beehives and flowers, the mine and the events.
#include <map>
#include <sstream>
#include <string>

#include "Game.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Honey/BeehiveObject.h"
#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"

namespace replies {

using Holdings = std::map<std::string, long long>;

inline Holdings holdings() {
    Holdings h;
    UserInfo* me = dataMgr->getMyInfo();
    h["gold"] = me->getGold();
    h["ruby"] = me->getXu();
    h["exp"] = me->getExp();
    h["level"] = me->getLevel();
    h["friendly points"] = me->getFriendlyPoint();
    for (const auto& [kind, n] : me->getTicketCounts()) h["ticket " + std::to_string(kind)] = n;
    for (const auto& [kind, n] : me->getAnimalTicketCounts()) h["animal ticket " + std::to_string(kind)] = n;
    Inventory* stores = dataMgr->getInventory();
    for (const auto& [id, n] : stores->getSiloList()) h["silo " + id] = n;
    for (const auto& [id, n] : stores->getWareList()) h["warehouse " + id] = n;
    for (const auto& [id, record] : DecoMgr::shared()->getListDecoData())
        if (record.countInStore != 0) h["decoration store " + id] = record.countInStore;
    h["pickaxes"] = dataMgr->getPickaxeNum();
    if (game->mineMapWorld) {
        h["mine pickaxes"] = game->mineMapWorld->getPickaxeNum();
        h["mine gifts left"] = game->mineMapWorld->getNumberGiftLeft();
    }
    LobsterPool* pool = FishingObject::share()->getLobsterPool();
    h["lobster pool level"] = pool->getLevel();
    h["lobster pool empty slots"] = pool->getSlotEmpty();
    h["lobsters to harvest"] = pool->getNumCanHarvest();
    for (const auto& [treeId, tree] : HoneyObjectMgr::shared()->getTrees()) {
        const std::string at = "beehive tree " + std::to_string(treeId);
        h[at + " level"] = tree->getLevel();
        h[at + " nectar"] = tree->getNectarTotal();
        for (const auto& [index, hive] : tree->getBeehiveList()) {
            h[at + " hive " + std::to_string(index) + " nectar"] = hive->getCurNectar();
            h[at + " hive " + std::to_string(index) + " bees"] = hive->getNumBees();
        }
    }
    for (const auto& [flowerId, flower] : HoneyObjectMgr::shared()->getFlowers())
        h["flower " + std::to_string(flowerId) + " nectar"] = flower->getCurNectar();
    AnimalManager* zoo = AnimalManager::share();
    h["keys"] = zoo->getKey();
    for (const auto& [id, n] : zoo->getPointList()) h["zoo points " + id] = n;
    VereDazManager* weekly = VereDazManager::share();
    h["weekly weight"] = weekly->getWeight();
    h["weekly combo"] = weekly->getCombo();
    h["weekly food"] = weekly->getFoodNum();
    NoelEventMgr* noel = NoelEventMgr::shared();
    h["christmas score"] = noel->getMyScore();
    h["christmas candy"] = noel->getMyCurCandy();
    for (const auto& [id, n] : EventHorse2014::share()->getStock()) h["lucky money " + id] = n;
    h["spin car jackpots"] = SpinCar::share()->getNumCurJack();
    return h;
}

// The names whose values differ, each with its value before and after.
inline std::string changes(const Holdings& before, const Holdings& after) {
    std::ostringstream out;
    auto valueIn = [](const Holdings& h, const std::string& name) {
        auto it = h.find(name);
        return it == h.end() ? 0LL : it->second;
    };
    Holdings names = before;
    names.insert(after.begin(), after.end());
    for (const auto& entry : names) {
        const long long was = valueIn(before, entry.first);
        const long long is = valueIn(after, entry.first);
        if (was != is) out << " " << entry.first << " " << was << "->" << is << ";";
    }
    return out.str();
}

// What each holding gained (or lost, negative) from one look to the next.
inline Holdings gains(const Holdings& from, const Holdings& to) {
    Holdings out;
    Holdings names = from;
    names.insert(to.begin(), to.end());
    for (const auto& entry : names) {
        const long long was = from.count(entry.first) ? from.at(entry.first) : 0;
        const long long is = to.count(entry.first) ? to.at(entry.first) : 0;
        if (was != is) out[entry.first] = is - was;
    }
    return out;
}

// Gains as a message reads them: " gold +40; ruby -3;", or " nothing".
inline std::string shown(const Holdings& gained) {
    std::string out;
    for (const auto& [name, n] : gained)
        out += " " + name + " " + (n > 0 ? "+" : "") + std::to_string(n) + ";";
    return out.empty() ? " nothing" : out;
}

// Equal holdings: what is missing from one counts as 0 (an item at 0 may leave its store's list).
inline bool same(const Holdings& a, const Holdings& b) {
    return changes(a, b).empty();
}

}  // namespace replies
