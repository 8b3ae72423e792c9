/*
 * Runs the production cycle of a map object: signContract starts a contract, canHarvest asks
 * whether it is finished, canDoActionHarvest checks for room, and addProduct credits the goods.
 * The harvest steps don't call one another or clear the contract, so the caller has to keep the
 * order.
 */
#include "Game/NPCAction.h"

#include <memory>
#include <utility>

#include "Context/ContextMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIFullInventory.h"
#include "Game/MapLayer.h"
#include "Game/Production/Contract.h"
#include "Gui/GUIMgr.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"

// Takes ownership; the previous contract is destroyed, so pointers from getContract become
// invalid.
void NPCAction::setContract(std::unique_ptr<Contract> value) {
    contract = std::move(value);
}

// Replaces a running contract without asking; canSignContract is the check to make beforehand.
void NPCAction::signContract() {
    auto fresh = std::make_unique<Contract>();
    fresh->init(getType(), getTypeId());
    setContract(std::move(fresh));
}

bool NPCAction::canHarvest() {
    return contract && contract->checkFinishContract();
}

int NPCAction::getNumProduct() const {
    return config ? config->getNumProductHarvest(getType(), getTypeId()) : 0;
}

// Adds experience and goods without checking for room, so canDoActionHarvest belongs before it.
// Returns the amount from the tables, or 0 when nothing could be credited.
int NPCAction::addProduct() {
    if (!config || !dataMgr) return 0;
    const std::string product = config->getTypeProductHarvest(getType(), getTypeId());
    const int count = getNumProduct();
    dataMgr->addExp(config->getExpHarvest(getTypeId(), getType()));
    dataMgr->addItemInventory(product, count, true);
    return count;
}

void NPCAction::addEffAddProduct() {
    GameWorld* world = GameWorld::current();
    if (!world || !world->getMapLayer() || !effMgr || !config) return;
    eng::Point start = world->getMapLayer()->locationToScreen(getPosition());
    effMgr->addEffHarvest(start, config->getTypeProductHarvest(getType(), getTypeId()), getNumProduct(), 0,
                          nullptr, 0);
    effMgr->addEffHarvest(start, "exp", config->getExpHarvest(getTypeId(), getType()), 0.4f, nullptr, 0);
}

bool NPCAction::canDoActionHarvest(bool showFull) {
    if (!config || !dataMgr) return false;
    const std::string product = config->getTypeProductHarvest(getType(), getTypeId());
    if (dataMgr->canAddItemInventory(product, getNumProduct())) return true;
    // With showFull false this is a silent test.
    if (showFull && guiMgr) {
        if (guiMgr->fullInventory) guiMgr->fullInventory->showWithType(config->isItemInSilo(product));
        if (guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
    }
    return false;
}

void NPCAction::doFinishContract() {
    if (contract) contract->setFinishContract();
}

// Dropping the contract lets a reused object sign a new one.
void NPCAction::clean() {
    Model::clean();
    setContract(nullptr);
}
