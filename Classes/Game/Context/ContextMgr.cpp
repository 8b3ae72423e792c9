/*
 * Decides what a tap on a map object opens and what a dragged tool does to the objects beneath it.
 * initWithModel picks by the model's kind and state, and either opens a window directly or hands
 * over to one of the initWith methods for kinds that need more checks. processDoAction works from
 * the item's numeric action code in two stages: first the actions that find their own targets,
 * then those that need the one model on the finger's tile. Windows and global managers are fetched
 * through pointers that are tested at the point of use, so an absent window just skips its step.
 */
#include "Game/Context/ContextMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextAnimal.h"
#include "Game/Context/ContextControl.h"
#include "Game/Context/ContextCoop.h"
#include "Game/Context/ContextFarm.h"
#include "Game/Context/ContextFishingBoat.h"
#include "Game/Context/ContextLobsterMachine.h"
#include "Game/Context/ContextMachine.h"
#include "Game/Context/ContextPetCoop.h"
#include "Game/Context/ContextProgressbar.h"
#include "Game/Deco/ContextDecoEff.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoItem.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/Mine.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/ContextBeehiveTree.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Honey/ProgressBushFlower.h"
#include "Game/Honey/ProgressbarBeehive.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/ContextMonster.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Forest.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/PetCoop.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Gui/GUIMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "engine/touch/Touch.h"

namespace {

// The level a player must pass before forest items may be cleared.
constexpr int kForestLevel = 4;
// Feeding scans this many tiles toward smaller coordinates, fruit picking toward larger ones.
constexpr int kScanTiles = 5;

// Null while either the game or its world is absent, so callers have one pointer to test. The
// world is read again on each call and no copy of the pointer is kept between calls.
GameWorld* world() {
    return game ? game->world : nullptr;
}

// Null covers three cases at once: no game, no world, or a world without a map layer.
MapLayer* mapLayer() {
    GameWorld* w = world();
    return w ? w->getMapLayer() : nullptr;
}

// Accepts null, so hideAll can pass its whole list without testing the entries.
void hideWindow(BaseGUI* window) {
    if (window) window->setVisible(false);
}

// A window that was not created counts as not shown. A true result therefore also means that the
// pointer may be dereferenced, which onUpdate relies on.
bool isShown(BaseGUI* window) {
    return window && window->isVisible();
}

// The distinct models of one kind on the 25 tiles of the scan from the finger tile, in scan order
// (outer x, inner y). A model covering several scanned tiles is listed once.
std::vector<Model*> modelsInScan(const eng::Point& tile, int direction, ModelKind kind) {
    // Stays empty when there is no world, so callers can loop over the result without a check of
    // their own.
    std::vector<Model*> found;
    GameWorld* w = world();
    if (!w) return found;
    for (int dx = 0; dx < kScanTiles; ++dx) {
        for (int dy = 0; dy < kScanTiles; ++dy) {
            // direction is 1 or -1 and applies to both axes. From tile (10, 10), -1 covers 10 down
            // to 6 on each axis and 1 covers 10 up to 14; the finger's own tile comes first in
            // both cases.
            const eng::Point at(tile.x + direction * dx, tile.y + direction * dy);
            Model* model = w->getModelByPosLogic(at, false);
            // A building that covers four scanned tiles is found four times. Without the search
            // through the earlier finds, the caller would send it the same drag four times for one
            // touch.
            if (model && model->getKind() == kind &&
                std::find(found.begin(), found.end(), model) == found.end())
                found.push_back(model);
        }
    }
    return found;
}

}  // namespace

// --- Opening ---

void ContextMgr::showProgress(Model* model) {
    // initWithModelAction drops null and anything that is not growing or unlocking, so callers
    // here need not prove that the model's timer is running.
    if (guiMgr && guiMgr->contextProgressbar) guiMgr->contextProgressbar->initWithModelAction(model);
}

// Null and invisible models open nothing. Each case that needs a concrete class casts to it and
// tests the result, so a model whose class does not fit its kind is ignored rather than misread.
void ContextMgr::initWithModel(Model* model) {
    if (!model || !model->isVisible() || !guiMgr) return;
    GameWorld* w = world();
    switch (model->getKind()) {
        case ModelKind::Animal: {
            // An animal opens the window of the coop that holds it.
            auto* animal = dynamic_cast<Animal*>(model);
            // The coop is found through the tile stored in the animal, not the tile the animal
            // stands on. If that tile is empty or holds something other than a coop, the cast
            // below gives null and nothing opens.
            Model* owner = animal && w ? w->getModelByPosLogic(animal->getPosLogicCoop(), false) : nullptr;
            if (auto* coop = dynamic_cast<Coop*>(owner); coop && guiMgr->contextCoop)
                guiMgr->contextCoop->initWithCoop(coop);
            break;
        }
        case ModelKind::Field:
            if (auto* field = dynamic_cast<Farm*>(model)) initWithFarm(field);
            break;
        case ModelKind::Coop:
            if (auto* coop = dynamic_cast<Coop*>(model); coop && guiMgr->contextCoop)
                guiMgr->contextCoop->initWithCoop(coop);
            break;
        case ModelKind::Machine:
            if (auto* machine = dynamic_cast<Machine*>(model)) initWithMachine(machine);
            break;
        case ModelKind::Deco:
            if (auto* deco = dynamic_cast<DecoItem*>(model); deco && guiMgr->contextDecoEff)
                guiMgr->contextDecoEff->initWithDecoItem(deco);
            break;
        case ModelKind::FruitTree:
            if (auto* tree = dynamic_cast<FruitTree*>(model)) initWithFruitTree(tree);
            break;
        case ModelKind::Fixed:
            // Fixed objects are told apart by type id; one with any other id gets no reaction
            // here.
            if (model->getTypeId() == "zoo_gate") AnimalManager::share()->doOpendContext(model);
            break;
        case ModelKind::Forest:
            if (auto* forest = dynamic_cast<Forest*>(model)) initWithForest(forest);
            break;
        case ModelKind::PetHouse:
            // hasPet has to be tested here, because initWithPetCoop checks only for null and would
            // open over an empty house as well.
            if (auto* house = dynamic_cast<PetCoop*>(model);
                house && house->hasPet() && guiMgr->contextPetCoop)
                guiMgr->contextPetCoop->initWithPetCoop(house);
            break;
        case ModelKind::BeehiveTree:
            if (auto* tree = dynamic_cast<BeehiveTreeModel*>(model); tree && guiMgr->contextBeehiveTree)
                guiMgr->contextBeehiveTree->initWithBeehiveTree(tree);
            break;
        case ModelKind::BushFlower: {
            // Whether the bush is dead is asked of the record that HoneyObjectMgr keeps under the
            // auto id, not of the map model. Without a record there is no state to choose by, so
            // nothing opens.
            BushFlowerObject* flower = HoneyObjectMgr::shared()->getBushFlower(model->getAutoId());
            if (!flower) break;
            if (flower->isRealDead()) {
                auto* dead = dynamic_cast<BushFlowerModel*>(model);
                if (dead && guiMgr->contextControl) guiMgr->contextControl->initWithBushFlower(dead);
            } else if (guiMgr->progressBushFlower) {
                guiMgr->progressBushFlower->initWithModelAction(model);
            }
            break;
        }
        case ModelKind::Mine:
            if (auto* mine = dynamic_cast<Mine*>(model)) {
                // While the mine unlocks, a tap shows the timer. Once it is built, a finished
                // product is collected first, and a successful harvest uses up the tap. The tool
                // window opens only when nothing was ready or harvestProduct returned false.
                // harvestProduct acts as well as answers, so it must stay behind
                // hasProductComplete in the condition.
                if (mine->isUnlocking()) {
                    showProgress(mine);
                } else if (mine->isDoneBuild() && !(mine->hasProductComplete() && mine->harvestProduct()) &&
                           guiMgr->contextControl) {
                    guiMgr->contextControl->initWithMine(mine);
                }
            }
            break;
        case ModelKind::Dock:
            // Only an unlocking dock reacts here; in any other state the tap opens nothing from
            // this method.
            if (auto* dock = dynamic_cast<Dock*>(model); dock && dock->isUnlocking()) showProgress(dock);
            break;
        case ModelKind::FishingHouse:
            // The building state of the fishing house is held by the shared FishingObject, so the
            // model serves only as the target to place the window by.
            if (FishingObject::share()->isBuildingFishing()) showProgress(model);
            break;
        case ModelKind::FishingBoat:
            if (auto* boat = dynamic_cast<FishingModel*>(model)) FishingObject::share()->doOpenContext(boat);
            break;
        case ModelKind::LobsterMachine:
            if (auto* machine = dynamic_cast<LobsterMachine*>(model))
                FishingObject::share()->doOpenConextLobster(machine);
            break;
        case ModelKind::GuildHouse:
            GuildMgr::share()->doOpendContext(model);
            break;
        case ModelKind::EventAnimal:
            // Both flags are required: an animal that is released but not unlocked, or the
            // reverse, opens nothing.
            if (auto* animal = dynamic_cast<EventAnimal*>(model);
                animal && animal->hasRealeased() && animal->hasUnlock() && guiMgr->contextAnimal)
                guiMgr->contextAnimal->initWithEventAnimal(animal);
            break;
        case ModelKind::TrainGate:
            if (auto* gate = dynamic_cast<TrainGate*>(model); gate && gate->isUnlocking()) showProgress(gate);
            break;
        default:
            break;
    }
}

// The order of the tests gives three separate states: an empty field offers seeds, a ripe one the
// harvest tool, and a sown but unripe one its timer. canHarvest is asked only of a field that has
// a seed.
void ContextMgr::initWithFarm(Farm* field) {
    if (!field || !guiMgr) return;
    if (!field->hasSeed()) {
        if (ContextFarm* seeds = guiMgr->contextFarm) {
            seeds->show();
            seeds->setPosByModel(field);
        }
    } else if (field->canHarvest()) {
        // The tool window places itself by the field.
        if (guiMgr->contextControl) guiMgr->contextControl->initWithFarmHarvest(field);
    } else {
        showProgress(field);
    }
}

void ContextMgr::initWithMachine(Machine* machine) {
    if (!machine || !guiMgr) return;
    // Built by the clock but not yet confirmed: the machine finishes itself.
    if (machine->isBuildFinish()) return;
    // An unfinished machine must leave the method here, before the product checks and the
    // production window, which are meant for a machine that is done.
    if (!machine->isDoneBuild()) {
        showProgress(machine);
        return;
    }
    // The harvest is tried only when a product is complete, and success ends the tap without
    // opening a window. If it returns false, the tap goes on to the machine window, so the player
    // still gets a response.
    if (machine->hasProductComplete() && machine->harvestProduct()) return;
    if (guiMgr->contextMachine) guiMgr->contextMachine->initWithMachine(machine);
}

// Cutting is tested before harvesting, so a tree that allowed both would get the cutting tool. A
// tree that allows neither shows its timer if it has a contract, and otherwise nothing opens.
void ContextMgr::initWithFruitTree(FruitTree* tree) {
    if (!tree || !guiMgr) return;
    ContextControl* tools = guiMgr->contextControl;
    if (tree->canCut()) {
        if (tools) tools->initWithFruitTreeCut(tree);
    } else if (tree->canHarvest()) {
        if (tools) tools->initWithFruitTreeHarvest(tree);
    } else if (tree->hasContract()) {
        showProgress(tree);
    }
}

void ContextMgr::initWithForest(Forest* forest) {
    if (!forest || !guiMgr) return;
    // Without player data the level counts as 0, which leads to the warning and not to the tools.
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    // The comparison is strict: level 4 gets the warning and level 5 is the first to get the
    // tools.
    if (level > kForestLevel) {
        if (guiMgr->contextControl) guiMgr->contextControl->initWithForest(forest);
        return;
    }
    MapLayer* map = mapLayer();
    if (!effMgr || !map) return;
    std::string text =
        CCLocalizedString("txt_warning_cut_forest_at_level", "txt_warning_cut_forest_at_level");
    // The number shown is the first level that passes the strict test above, so with a limit of 4
    // the text says 5. Changing the constant keeps the rule and the text in step.
    CStringUtils::replace(text, "@", kForestLevel + 1);
    effMgr->addEffText(map->locationToScreen(forest->getPosition()), text, 0);
}

// Rotating and placing share contextControl with the harvest, cut and mining tools, so opening it
// for one purpose takes over the window from another.
void ContextMgr::showContextRotate(Model* model) {
    if (model && guiMgr && guiMgr->contextControl) guiMgr->contextControl->initRotateWithModel(model);
}

void ContextMgr::initWithDecorations(Model* model) {
    if (model && guiMgr && guiMgr->contextControl) guiMgr->contextControl->initWithDecorations(model);
}

void ContextMgr::setPosContextControl(float x, float y) {
    if (guiMgr && guiMgr->contextControl) guiMgr->contextControl->setPos(x, y);
}

// Neither null nor the growing state is tested here, because initWithModelAction does both before
// it touches the window.
void ContextMgr::visibleContextProgress(NPCAction* model) {
    showProgress(model);
}

// --- Dragged items ---

void ContextMgr::processDoAction(eng::Touch* touch, itemContext item) {
    GameWorld* w = world();
    MapLayer* map = mapLayer();
    if (!touch || !w || !map) return;
    // Two forms of the finger's position are kept: the touch location, which targets convert to
    // their own node space, and the logic tile, which is used to look up models.
    const eng::Point at = touch->getLocation();
    const eng::Point tile = map->screenToLogic(Model::screenPointOf(touch));
    // First stage: these actions do not depend on the single model under the finger. Those that
    // break run on into the second switch, which has no case for their codes, so nothing is
    // applied twice. A code added to both switches would act twice.
    switch (item.action) {
        case 2002:
            processFeed(at, tile, item.id);
            break;
        case 2004:
            processHarvestFruit(at, tile);
            break;
        case 2007:
            processCallPet(touch);
            break;
        case 2008:
            processFeedPet(touch);
            break;
        case 3000:
            // Rotating and storing work on the model the world holds, so what lies under the
            // finger does not matter and the method ends here.
            doRotate();
            return;
        case 3001:
        case 3002:
            doStore();
            return;
        case 3601:
            processCollectNectar(at);
            break;
        case 4003:
            processMining(touch, item);
            break;
        default:
            break;
    }
    Model* model = w->getModelByPosLogic(tile, false);
    // Second stage: from here on a model is required, so dragging one of these tools over an empty
    // tile does nothing.
    if (!model) return;
    const ModelKind kind = model->getKind();
    // A tool bound to one object acts only on that object.
    const bool isTarget = model->getAutoId() == item.target;
    // Harvesting (2001) and sowing (2005) ignore the target id, so one drag can sweep across many
    // fields. Cutting, clearing, reviving and removing a bush require it: a tool opened for the
    // object with auto id 7 leaves a neighbour with id 8 alone even when the finger crosses it.
    switch (item.action) {
        case 2001:
            processHarvest(at, model);
            break;
        case 2003:
            if (kind == ModelKind::FruitTree && isTarget) processCut(dynamic_cast<FruitTree*>(model));
            break;
        case 2005:
            if (kind == ModelKind::Field) processSeed(dynamic_cast<Farm*>(model), item);
            break;
        case 2006:
            if (kind == ModelKind::Forest && isTarget) {
                // The cast is tested before hideAll, so the windows close only when a collect
                // really follows.
                if (auto* forest = dynamic_cast<Forest*>(model)) {
                    hideAll();
                    forest->collect(0);
                }
            }
            break;
        case 2010:
            if (kind == ModelKind::FruitTree && isTarget) processRevive(dynamic_cast<FruitTree*>(model));
            break;
        case 3600:
            if (kind == ModelKind::BushFlower && isTarget) processCutBushFlower(model);
            break;
        default:
            break;
    }
}

// One drag can feed several coops, since each distinct coop in the scan is offered the food. The
// food id comes from the dragged item.
void ContextMgr::processFeed(const eng::Point& at, const eng::Point& tile, const std::string& food) {
    for (Model* model : modelsInScan(tile, -1, ModelKind::Coop)) {
        auto* coop = dynamic_cast<Coop*>(model);
        // Coops that do not take this food are skipped before any drag reaches them. The touch
        // point is converted once per coop, because the same finger position has different local
        // coordinates in each.
        if (coop && coop->canFeedPetWithFood(food))
            coop->onButtonDrag(coop->convertToNodeSpace(at), 2002, coop->getTypeId());
    }
}

// Ripeness is not tested here: each tree in the scan receives the drag with code 2004, and what
// follows is up to the tree's own handler.
void ContextMgr::processHarvestFruit(const eng::Point& at, const eng::Point& tile) {
    for (Model* tree : modelsInScan(tile, 1, ModelKind::FruitTree))
        tree->onButtonDrag(tree->convertToNodeSpace(at), 2004, tree->getTypeId());
}

// The house is the world's focused model, not whatever lies on the finger's tile. ContextPetCoop
// sends this during the drag, so it can run many times before the finger arrives; the touch test
// holds the call back until the finger is on the house.
void ContextMgr::processCallPet(eng::Touch* touch) {
    GameWorld* w = world();
    auto* house = w ? dynamic_cast<PetCoop*>(w->getCurForcusModel()) : nullptr;
    if (!house || !house->isTouched(touch)) return;
    if (guiMgr && guiMgr->contextPetCoop) guiMgr->contextPetCoop->hide();
    house->callPet();
}

// Sent on release, so one drop gives at most one push of food. canPushFood is asked first, and a
// house that cannot take more is left as it is.
void ContextMgr::processFeedPet(eng::Touch* touch) {
    GameWorld* w = world();
    auto* house = w ? dynamic_cast<PetCoop*>(w->getCurForcusModel()) : nullptr;
    if (house && house->isTouched(touch) && house->canPushFood()) house->pushFood(0);
}

void ContextMgr::doRotate() {
    GameWorld* w = world();
    Model* held = w ? w->getCurControlModel() : nullptr;
    if (!held) return;
    // Fields are tested by class and turn themselves; decorations, fruit trees and pet houses are
    // turned by the world. Any other held model stays as it is.
    if (auto* field = dynamic_cast<Farm*>(held)) {
        field->rotate(true);
        return;
    }
    const ModelKind kind = held->getKind();
    if (kind == ModelKind::Deco || kind == ModelKind::FruitTree || kind == ModelKind::PetHouse)
        w->rotateModel(held, true);
}

// Only fences and decorations go to storage. For another held model, or none, both casts give null
// and the call merely closes the windows.
void ContextMgr::doStore() {
    GameWorld* w = world();
    Model* held = w ? w->getCurControlModel() : nullptr;
    if (dynamic_cast<DecoFence*>(held) || dynamic_cast<DecoItem*>(held)) DecoMgr::shared()->storeItem(held);
    hideAll();
}

// Only the touch point is passed on, so choosing the flower is left to HoneyObjectMgr and does not
// depend on the tile scan.
void ContextMgr::processCollectNectar(const eng::Point& at) {
    HoneyObjectMgr::shared()->doCollectHoneyModel(at);
}

// The mine is taken from the world and gets the touch and the item whole; without a mine the drag
// has no effect.
void ContextMgr::processMining(eng::Touch* touch, const itemContext& item) {
    GameWorld* w = world();
    if (Mine* mine = w ? w->getMine() : nullptr) mine->miningItem(touch, item);
}

void ContextMgr::processHarvest(const eng::Point& at, Model* model) {
    GameWorld* w = world();
    // The focused model tells which kind the harvest tool was opened for. Without a focus, a field
    // can still be harvested but a coop cannot, because the coop branch below requires one.
    Model* focus = w ? w->getCurForcusModel() : nullptr;
    // The harvest tool of one kind of object harvests nothing of another kind.
    if (focus && focus->getType() != model->getType()) return;
    // Any field under the finger is harvested by itself, whatever crop the focused one carries.
    if (auto* field = dynamic_cast<Farm*>(model)) {
        field->harvest();
        return;
    }
    // A coop must match the focused one in type id as well as in type, so a drag started at one
    // sort of coop passes over the other sorts.
    if (model->getKind() == ModelKind::Coop && focus && focus->getTypeId() == model->getTypeId())
        model->onButtonDrag(model->convertToNodeSpace(at), 2001, model->getTypeId());
}

// Null arrives here when the cast in processDoAction fails; processSeed and processRevive keep the
// same guard for the same reason.
void ContextMgr::processCut(FruitTree* tree) {
    if (tree) tree->cut();
}

// The item's id names the seed. An already sown field is not filtered out here, so sowSeed is
// called for whichever field the finger crosses.
void ContextMgr::processSeed(Farm* field, const itemContext& item) {
    if (field) field->sowSeed(item.id, 0, true);
}

void ContextMgr::processRevive(FruitTree* tree) {
    if (tree) tree->revive();
}

// The caller has already matched the kind and the target id. The tool belonged to this one bush,
// so its window closes together with the cut.
void ContextMgr::processCutBushFlower(Model* flower) {
    HoneyObjectMgr::shared()->cutBussFlower(flower);
    if (guiMgr && guiMgr->contextControl) guiMgr->contextControl->hide();
}

// --- Every window ---

void ContextMgr::hideAll() {
    // The list is the only record of which windows count as context windows. A new one has to be
    // added here, or it stays open when an object is stored or a forest is cleared.
    if (!guiMgr) return;
    for (BaseGUI* window : std::initializer_list<BaseGUI*>{
             guiMgr->contextProgressbar, guiMgr->contextMachine, guiMgr->contextAnimal, guiMgr->contextFarm,
             guiMgr->contextControl, guiMgr->contextCoop, guiMgr->contextPetCoop, guiMgr->contextFishingBoat,
             guiMgr->contextLobsterMachine, guiMgr->contextDecoEff, guiMgr->progressBushFlower,
             guiMgr->contextBeehiveTree, guiMgr->progressbarBeehive, guiMgr->contextMonster})
        hideWindow(window);
}

// The progress and machine windows are updated only while shown. The decoration and lobster
// windows are called even while hidden, so their update methods must cope with having nothing
// open.
void ContextMgr::onUpdate() {
    if (!guiMgr) return;
    if (isShown(guiMgr->contextProgressbar)) guiMgr->contextProgressbar->onUpdate();
    if (isShown(guiMgr->contextMachine)) guiMgr->contextMachine->updateTime();
    if (guiMgr->contextDecoEff) guiMgr->contextDecoEff->updateTime();
    if (guiMgr->contextLobsterMachine) guiMgr->contextLobsterMachine->onUpdate();
}
