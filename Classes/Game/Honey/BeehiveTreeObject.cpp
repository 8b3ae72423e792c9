/*
 * Owns a tree's beehives and holds the rules for upgrading it, giving it bees and harvesting it.
 * The level table drives the upgrade: the current level's entry gives the number of beehives, the
 * next level's entry the nectar needed. A harvest checks the inventory, empties the beehive,
 * informs the honey manager and then refreshes the picture through the model, a borrowed pointer
 * that may be null.
 */
#include "Game/Honey/BeehiveTreeObject.h"

#include "Game/Context/ContextMgr.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Gui/GUIMgr.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"

namespace {
const BeehiveTree_Config* treeConfig() {
    return HoneyConfig::shared()->getBeehiveTreeConfig();
}
const Info_Level_Beeehive_Tree_Config* infoLevel(int lev) {
    const BeehiveTree_Config* c = treeConfig();
    return c ? c->getInfoLevel(lev) : nullptr;
}
}  // namespace

void BeehiveTreeObject::setData(int id, int lev, int total) {
    autoId = id;
    level = lev;
    nectarTotal = total;
}

BeehiveObject* BeehiveTreeObject::getBeehiveObject(int index) const {
    auto it = beehives.find(index);
    return it == beehives.end() ? nullptr : it->second.get();
}

// Takes ownership of the beehive. Null must not be stored, because the loops over the map
// dereference each entry without a test.
void BeehiveTreeObject::setBehive(int index, BeehiveObject* beehive) {
    beehives[index].reset(beehive);
}

int BeehiveTreeObject::getNumBeehiveCur() const {
    const Info_Level_Beeehive_Tree_Config* entry = infoLevel(level);
    // A level that the table lacks counts as one beehive.
    return entry ? entry->beehiveNum : 1;
}

bool BeehiveTreeObject::canUpgrade() const {
    const Info_Level_Beeehive_Tree_Config* entry = infoLevel(level + 1);
    // At the top level there is no next entry, so the answer is false however much nectar has come
    // in.
    return entry && nectarTotal >= entry->nectarUnlock;
}

int BeehiveTreeObject::getRubyUpgrade() const {
    const Info_Level_Beeehive_Tree_Config* entry = infoLevel(level + 1);
    if (!entry) return 0;
    const int missing = sat::sub(entry->nectarUnlock, nectarTotal);
    // An entry was found above, which proves that the section exists, so the pointer needs no test
    // here.
    const int perRuby = treeConfig()->nectarPerRubi;
    if (missing <= 0) return 0;
    // A table without a rate prices every missing nectar at one ruby rather than dividing by zero.
    if (perRuby <= 0) return missing;
    // Rounds up: 25 missing at 10 per ruby gives 2 + 1 = 3. Adding the remainder's ruby separately
    // avoids the overflow that adding to missing before the division could cause.
    return missing / perRuby + (missing % perRuby > 0 ? 1 : 0);
}

// Neither the level nor the nectar is checked here, so the caller has to do that first. Surplus
// nectar is not carried over: 120 against a need of 100 still leaves 0. A beehive already held
// under newIndex is deleted along with its bees.
bool BeehiveTreeObject::upgrade(int newIndex) {
    ++level;
    nectarTotal = 0;
    auto* beehive = new BeehiveObject();
    beehive->setData(0, 0, newIndex, autoId);
    beehive->setBeehiveTree(this);
    setBehive(newIndex, beehive);
    return true;
}

bool BeehiveTreeObject::isMaxLevel() const {
    const BeehiveTree_Config* c = treeConfig();
    // Comparing with the table's size relies on levels numbered from 1 without gaps: three entries
    // make 3 the top level.
    return c && level == static_cast<int>(c->infoLevel.size());
}

bool BeehiveTreeObject::canPutBeeOnBeehive(int index, int n) const {
    const BeehiveObject* beehive = getBeehiveObject(index);
    return beehive && beehive->canPutBee(n);
}

bool BeehiveTreeObject::hasAnyBeeInBeehive() const {
    for (const auto& entry : beehives) {
        if (entry.second->hadBeeInBeehive()) return true;
    }
    return false;
}

bool BeehiveTreeObject::canHarvestAnyBeehive() const {
    for (const auto& entry : beehives) {
        if (entry.second->canHarvest()) return true;
    }
    return false;
}

bool BeehiveTreeObject::canHarvestBeehive(int index) const {
    const BeehiveObject* beehive = getBeehiveObject(index);
    return beehive && beehive->canHarvest();
}

void BeehiveTreeObject::doHarvestBeehive(int index) {
    BeehiveObject* beehive = getBeehiveObject(index);
    if (!beehive || !beehive->canHarvest()) return;
    const Beehive_Config* config = HoneyConfig::shared()->getBeehiveConfig();
    // The inventory is asked before the beehive is emptied, so a refusal keeps the nectar. Missing
    // settings or a missing data manager also lead to the dialog below.
    if (config && dataMgr && dataMgr->canAddItemInventory(config->product, 1)) {
        beehive->harvest();
        HoneyObjectMgr::shared()->doCollectHoney(index, this);
        // Has to follow the harvest, since the model picks the movement from the nectar the
        // beehive holds now.
        if (model) model->setAniPlayBeehive(beehive);
        return;
    }
    if (guiMgr && guiMgr->fullInventory) guiMgr->fullInventory->showWithType(false);
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}

int BeehiveTreeObject::getNumBeesInTree() const {
    int n = 0;
    for (const auto& entry : beehives) n += entry.second->getNumBees();
    return n;
}

int BeehiveTreeObject::getNumBeesCanBuy() const {
    const Beehive_Config* config = HoneyConfig::shared()->getBeehiveConfig();
    // Counts the beehives actually held, not the number the level allows, and includes places
    // already taken: 3 beehives of 4 bees give 12.
    return static_cast<int>(beehives.size()) * (config ? config->beeNum : 0);
}
