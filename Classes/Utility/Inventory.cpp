/*
 * Keeps the counts and running totals of the two stores and decides what may enter, leave or be
 * spent. A change of goods by id goes through addToStore, which checks room, edits the map and
 * then moves the total. Spending works one layer up: requirements are counted and taken through
 * dataMgr, and an upgrade consumes its goods before the level rises and the server is told. A
 * storage reply is validated in full before it replaces either store. A null config reads as zero
 * capacity, and a null dataMgr refuses spending.
 */
#include "Utility/Inventory.h"

#include <rapidjson/document.h>

#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGetStorageData.h"
#include "Network/packet/SendUpgradeStorage.h"
#include "Utility/BoundedJson.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "engine/base/Log.h"

Inventory::Hooks Inventory::hooks;

namespace {

bool cropGrowing(const std::string& cropId) {
    return Inventory::hooks.cropGrowing && Inventory::hooks.cropGrowing(cropId);
}

}  // namespace

// A removal that would go below zero changes nothing, and one that reaches zero drops the entry:
// from 3 held, -3 erases the id and -4 is refused. The sum is taken in long long so that it cannot
// overflow before it is narrowed.
bool Inventory::addList(const std::string& id, int count, ItemMap& items) {
    auto it = items.find(id);
    if (it == items.end()) {
        if (count < 0) return false;
        items.emplace(id, count);  // a zero addition is kept as an entry of 0
        return true;
    }
    long long updated = static_cast<long long>(it->second) + count;
    if (updated < 0) return false;
    if (updated == 0) {
        items.erase(it);
    } else {
        it->second = sat::toInt(updated);
    }
    return true;
}

// The room check comes first and the total moves only after addList accepts, so a refused change
// leaves map and total as they were. Removals pass the room check whatever the capacity; a
// shortage is caught by addList even when checkCapacity is false.
bool Inventory::addToStore(const std::string& id, int count, bool checkCapacity, bool silo) {
    if (checkCapacity && !(silo ? canAddItemInSilo(count) : canAddItemInWare(count))) return false;
    if (!addList(id, count, silo ? siloItems : wareItems)) return false;
    sat::addTo(silo ? siloTotal : wareTotal, count);
    if (dataMgr) dataMgr->updateObjRelateInv();
    return true;
}

bool Inventory::addSilo(const std::string& id, int count, bool checkCapacity) {
    return addToStore(id, count, checkCapacity, true);
}

bool Inventory::addWare(const std::string& id, int count, bool checkCapacity) {
    return addToStore(id, count, checkCapacity, false);
}

bool Inventory::addItem(const std::string& id, int count, bool checkCapacity) {
    return addToStore(id, count, checkCapacity, config && config->isItemInSilo(id));
}

void Inventory::clean() {
    siloItems.clear();
    wareItems.clear();
}

int Inventory::getNumByType(const std::string& id) const {
    if (id == "tool_pickaxe") return dataMgr ? dataMgr->getPickaxeNum() : 0;
    return config && config->isItemInSilo(id) ? getNumSilo(id) : getNumWare(id);
}

int Inventory::getNumSilo(const std::string& id) const {
    auto it = siloItems.find(id);
    return it == siloItems.end() ? 0 : it->second;
}

int Inventory::getNumWare(const std::string& id) const {
    auto it = wareItems.find(id);
    return it == wareItems.end() ? 0 : it->second;
}

int Inventory::getCapacitySiloStorage() const {
    return config ? config->getCapacitySilo(siloLevel) : 0;
}

int Inventory::getCapacityWareStogage() const {
    return config ? config->getCapacityWare(wareLevel) : 0;
}

bool Inventory::canAddItemInSilo(int n) const {
    // At capacity 50 with 48 held, 2 more fit and 3 do not. A removal is let through even from an
    // overfull store.
    return n < 0 || static_cast<long long>(getCapacitySiloStorage()) >= static_cast<long long>(siloTotal) + n;
}

bool Inventory::canAddItemInWare(int n) const {
    return n < 0 || static_cast<long long>(getCapacityWareStogage()) >= static_cast<long long>(wareTotal) + n;
}

bool Inventory::canAddItem(int itemType, int n) const {
    return itemType == 3 || itemType == 7 ? canAddItemInSilo(n) : canAddItemInWare(n);
}

bool Inventory::canAddItem(const std::string& id, int n) const {
    int type = config ? config->getIdStoreByType(id) : -1;
    return type != -1 && canAddItem(type, n);
}

// The first shortfall in id order ends the check, so it alone picks between 0 and 3. Code 2 needs
// an exact match: 4 needed with 4 held of a crop no field grows gives it, 5 held does not. An
// empty requirement is met.
int Inventory::isRequirementMeet(const ItemMap& requirement) const {
    bool lastCrop = false;
    for (const auto& [id, need] : requirement) {
        int have = dataMgr ? dataMgr->getNumItemInventory(id) : 0;
        if (have < need) return config && config->isAnimalTicket(id) ? 3 : 0;
        if (have == need && config && config->isItemCrop(id) && !cropGrowing(id)) lastCrop = true;
    }
    return lastCrop ? 2 : 1;
}

int Inventory::isRequirementMeet(const std::string& id, int n) const {
    int code = isRequirementMeet(ItemMap{{id, n}});
    return code == 3 ? 0 : code;
}

bool Inventory::useRequirement(const ItemMap& requirement) {
    if (!dataMgr) return false;
    // All counts are checked before the first item is taken; a single pass could stop half way
    // with some goods already gone.
    for (const auto& [id, need] : requirement) {
        if (dataMgr->getNumItemInventory(id) < need) return false;
    }
    for (const auto& [id, need] : requirement) dataMgr->addItemInventory(id, -need, true);
    return true;
}

bool Inventory::checkLastItemAndShowNotify(const std::string& id, int n,
                                           EventMissItemListener* listener) const {
    if (getNumByType(id) != n || !config || !config->isItemCrop(id) || cropGrowing(id)) return false;
    if (hooks.showLastItem) hooks.showLastItem(id, n, listener);
    return true;
}

Inventory::ItemMap Inventory::getRequireUpgradeStogageNextLevel(int type) const {
    if (!config) return {};
    if (type == 1) return config->getRequireUpgradeSilo(siloLevel + 1);
    if (type == 2) return config->getRequireUpgradeWare(wareLevel + 1);
    return {};
}

bool Inventory::canUpgradeStogage(int type) const {
    // An empty requirement passes, which is also what an unknown type or a null config yields, so
    // doUpgrade checks those and the end of the table itself.
    for (const auto& [id, need] : getRequireUpgradeStogageNextLevel(type)) {
        if (getNumByType(id) < need) return false;
    }
    return true;
}

bool Inventory::doUpgrade(int type) {
    if (!config || (type != 1 && type != 2)) return false;
    bool silo = type == 1;
    int next = (silo ? siloLevel : wareLevel) + 1;
    // With 5 rows the top level is 4: there next is 5 and the upgrade is refused.
    int levels =
        static_cast<int>((silo ? config->getUpgradeSiloTable() : config->getUpgradeWareTable()).size());
    // Beyond the top row the store would have no capacity at all.
    if (next >= levels || !canUpgradeStogage(type)) return false;
    // The level rises only once the goods are gone, and it rises here without waiting for an
    // answer to the packet.
    if (!useRequirement(getRequireUpgradeStogageNextLevel(type))) return false;
    (silo ? siloLevel : wareLevel) = next;
    sendUpgradeWithType(type);
    return true;
}

void Inventory::sendGetDataSilo() const {
    sendPacket<SendGetStorageData>(1);
    // Requests for both stores are recorded under the one command id, so the record does not tell
    // them apart.
    storageRequests.sent(cmd::kGetStorageData);
}

void Inventory::sendGetDataWare() const {
    sendPacket<SendGetStorageData>(2);
    storageRequests.sent(cmd::kGetStorageData);
}

bool Inventory::answersStorageRequest() {
    return storageRequests.answered(cmd::kGetStorageData);
}

void Inventory::sendUpgradeWithType(int type) const {
    sendPacket<SendUpgradeStorage>(type);
}

namespace {

// A store block: an object of integer counts, with its level and total beside it.
bool validStore(const rapidjson::Document& doc, const char* items, const char* level, const char* total) {
    // An absent block is valid, so a reply may carry one store alone.
    auto it = doc.FindMember(items);
    if (it == doc.MemberEnd()) return true;
    if (!it->value.IsObject()) return false;
    for (const auto& m : it->value.GetObject()) {
        if (!m.value.IsInt()) return false;
    }
    auto lv = doc.FindMember(level);
    auto tt = doc.FindMember(total);
    return lv != doc.MemberEnd() && lv->value.IsInt() && tt != doc.MemberEnd() && tt->value.IsInt();
}

// A store's level names a row of its upgrade table (its capacity, the next upgrade's needs): one past
// the table is refused and the level held kept.
int storeLevel(int level, int held, const ConfigTable* upgrades) {
    // With no table to judge by, the level is taken as sent. For 3 rows, 0 to 2 pass, while 3 or
    // -1 keeps the held level.
    if (!upgrades || upgrades->empty() || (level >= 0 && level < static_cast<int>(upgrades->size())))
        return level;
    eng::log("Inventory: storage level %d past its table refused", level);
    return held;
}

}  // namespace

bool Inventory::applyStorageJson(const std::string& json) {
    rapidjson::Document doc;
    if (!boundedjson::parse(doc, json) || !doc.IsObject() ||
        !validStore(doc, "silo", "siloLevel", "siloTotal") ||
        !validStore(doc, "wareHouse", "wareHouseLevel", "wareHouseTotal")) {
        eng::log("Inventory: malformed storage data ignored");
        return false;
    }
    if (doc.HasMember("silo")) {
        siloItems.clear();
        // Capacity is not checked, because the level held at this point is still the one from
        // before the reply.
        for (const auto& m : doc["silo"].GetObject())
            if (CStringUtils::isItemId(m.name.GetString()))
                addSilo(m.name.GetString(), m.value.GetInt(), false);
        siloLevel = storeLevel(doc["siloLevel"].GetInt(), siloLevel,
                               config ? &config->getUpgradeSiloTable() : nullptr);
        // Set after the loop because each addSilo moves the total too; the figure in the reply
        // must be the one that stays.
        siloTotal = doc["siloTotal"].GetInt();
    }
    if (doc.HasMember("wareHouse")) {
        wareItems.clear();
        for (const auto& m : doc["wareHouse"].GetObject())
            if (CStringUtils::isItemId(m.name.GetString()))
                addWare(m.name.GetString(), m.value.GetInt(), false);
        wareLevel = storeLevel(doc["wareHouseLevel"].GetInt(), wareLevel,
                               config ? &config->getUpgradeWareTable() : nullptr);
        wareTotal = doc["wareHouseTotal"].GetInt();
    }
    return true;
}
