// Auto play's work on the farm: the passes over the order list, the routines that turn one order record
// into work on the fields, fruit trees, coops and machines of the own farm, and the ordering of what
// is missing down to the crops.
//
// The UFO rule of every routine: the first object that qualifies gets the UFO. A flying UFO ends the
// walk at once; an idle one is sent to the object with the record and the walk ends; one that has
// arrived works that object and every further qualifying one in the same call while the record still
// wants items. The UFO's arrival calls the routines again.
#include <algorithm>

#include "Game.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/GUIUfosAuto.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/GameWorld.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Gui/GUIMgr.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/ConfigTable.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"

namespace {

// Recipes that name each other would order without end; orders go no deeper than this.
constexpr int kMaxRecipeDepth = 8;

enum ItemKind { kGood = 1, kFood = 2, kCrop = 3, kProduct = 4, kFruit = 7 };

int kindOf(const std::string& item) {
    return config ? config->getIdStoreByType(item) : -1;
}

int stockOf(const std::string& item) {
    return dataMgr ? dataMgr->getNumItemInventory(item) : 0;
}

int outputNumOf(const std::string& item) {
    return config ? cellInt(findRow(config->getProductTable(), item), "outputNum") : 0;
}

// Whether the walk goes on with work on the object: false when the UFO was flying or has just been
// sent to it.
bool arrivedAt(Ufos* ufo, Model* object, ItemAutoObject* record) {
    if (ufo->isMovingToDoAuto()) return false;
    if (!ufo->isReadyToDoAuto()) {
        ufo->moveToModel(object, record);
        return false;
    }
    return true;
}

void sendActions() {
    if (game) game->doSendMsgAction();
}

}  // namespace

// --- Passes ---

void AutoPlayObject::doAuto() {
    if (!Game::isMyFarm() || doingAuto) return;
    doingAuto = true;
    runPass(0);
}

void AutoPlayObject::doAutoIndex(int position) {
    if (position < 0 || position >= static_cast<int>(listItem.size())) {
        doingAuto = false;
        return;
    }
    runPass(position);
}

void AutoPlayObject::runPass(int from) {
    for (size_t i = static_cast<size_t>(from); i < listItem.size(); ++i) {
        listItem[i]->setIndex(static_cast<int>(i));
        if (i + 1 < listItem.size()) listItem[i + 1]->setIndex(static_cast<int>(i) + 1);
        if (!listItem[i]->isRequire()) continue;
        Ufos* ufo = ufos();
        // The pass waits for the flight; the UFO's arrival continues it.
        if (!ufo || ufo->isMovingToDoAuto()) return;
        doAutoItem(listItem[i]);
    }
    sortList();
    sendItemAuto(listItem);
    doingAuto = false;
}

void AutoPlayObject::doAutoItem(ItemAutoObject* record) {
    if (!record) return;
    switch (kindOf(record->getItemId())) {
        case kGood:
            doAutoItemGood(record);
            break;
        case kFood:
        case kProduct:
            doAutoItemProduct(record);
            break;
        case kCrop:
            doAutoItemField(record);
            break;
        case kFruit:
            doAutoItemFruitTree(record);
            break;
        default:
            break;
    }
}

// --- Routines ---

void AutoPlayObject::doAutoItemField(ItemAutoObject* record) {
    Ufos* ufo = ufos();
    GameWorld* w = GameWorld::current();
    if (!ufo || !w || !config) return;
    const std::string& crop = record->getItemId();
    const int yield = config->getNumProductHarvest(2, crop);
    int growing = 0;
    int harvested = 0;
    std::vector<Farm*> empty;
    std::vector<Farm*> ripe;
    for (Model* model : w->getFields()) {
        auto* field = dynamic_cast<Farm*>(model);
        if (!field) continue;
        if (!field->hasSeed()) {
            empty.push_back(field);
        } else if (field->canHarvest()) {
            ripe.push_back(field);
        }
        if (field->getTypeId() != crop) continue;
        if (field->canHarvest()) {
            if (!arrivedAt(ufo, field, record) || !record->isRequire()) break;
            const int gained = field->harvestAuto();
            if (gained > 0) {
                record->addNumRequire(-gained);
                harvested += gained;
            } else {
                growing += yield;
            }
        } else {
            growing += yield;
        }
        if (!field->hasSeed()) empty.push_back(field);
    }
    sendActions();
    if (ufo->isMovingToDoAuto()) return;
    ufo->setStateToDoAuto(UFOS_IDLE);
    if (!record->isRequire() || record->getNumRequire() <= growing) return;
    auto sow = [&](const std::vector<Farm*>& fields) {
        for (Farm* field : fields) {
            if (record->getNumRequire() <= growing) return;
            if (!field->sowSeed(crop, 0, false)) continue;
            // The seed of a new sowing comes out of what this call harvested.
            if (harvested >= yield) {
                harvested -= yield;
                record->addNumRequire(1);
            }
            growing += yield;
        }
    };
    sow(empty);
    if (record->getNumRequire() > growing) {
        for (Farm* field : ripe) field->harvestAuto();
        sendActions();
        sow(ripe);
    }
    sendActions();
}

void AutoPlayObject::doAutoItemFruitTree(ItemAutoObject* record) {
    Ufos* ufo = ufos();
    GameWorld* w = GameWorld::current();
    if (!ufo || !w) return;
    for (Model* model : w->getFruitTrees()) {
        auto* tree = dynamic_cast<FruitTree*>(model);
        if (!tree || tree->getTypeId() != record->getItemId() || !tree->canHarvest()) continue;
        if (!arrivedAt(ufo, tree, record) || !record->isRequire()) break;
        record->addNumRequire(-tree->harvestFruitAuto());
    }
    sendActions();
    if (!ufo->isMovingToDoAuto()) ufo->setStateToDoAuto(UFOS_IDLE);
}

void AutoPlayObject::doAutoItemGood(ItemAutoObject* record) {
    Ufos* ufo = ufos();
    GameWorld* w = GameWorld::current();
    if (!ufo || !w || !config) return;
    const std::string& good = record->getItemId();
    std::vector<Coop*> harvestedCoops;
    std::vector<Coop*> hungry;
    for (Model* model : w->getCoops()) {
        auto* coop = dynamic_cast<Coop*>(model);
        if (!coop || config->getGoodCoop(coop->getTypeId()) != good) continue;
        if (!arrivedAt(ufo, coop, record) || !record->isRequire()) break;
        const int gained = coop->harvestCoopAuto();
        record->addNumRequire(-gained);
        if (gained > 0) {
            harvestedCoops.push_back(coop);
        } else if (coop->isHasHungryAnimal()) {
            hungry.push_back(coop);
        }
    }
    sendActions();
    if (ufo->isMovingToDoAuto()) return;
    const std::string food = config->getTypeFoodByGoods(good);
    int unfed = 0;
    for (Coop* coop : hungry) unfed += coop->autoFeedPet();
    int shortFood = std::max(0, unfed - getNumItem(food));
    for (Coop* coop : harvestedCoops) shortFood += coop->autoFeedPet();
    ItemAutoObject* foodRecord = getRecord(food);
    if (shortFood > 0 && foodRecord) {
        foodRecord->addNumRequire(shortFood);
        pushItemProduct(foodRecord);
    }
    sendActions();
}

void AutoPlayObject::doAutoItemProduct(ItemAutoObject* record) {
    Ufos* ufo = ufos();
    GameWorld* w = GameWorld::current();
    if (!ufo || !w || !config) return;
    const std::string& item = record->getItemId();
    std::vector<Machine*> candidates;
    for (Model* model : w->getMachines()) {
        auto* machine = dynamic_cast<Machine*>(model);
        if (!machine || !machine->checkProductOfMachine(item) || machine->isSingleMachine()) continue;
        candidates.push_back(machine);
        if (!arrivedAt(ufo, machine, record) || !record->isRequire()) break;
        const int gained = machine->harvestAuto(item);
        if (gained > 0) record->addNumRequire(-gained);
        if (gained < 0) {
            // The warehouse is full.
            setDoingAuto(false);
            return;
        }
    }
    sendActions();
    if (ufo->isMovingToDoAuto() || !record->isRequire()) return;
    const int outputNum = outputNumOf(item);
    // The machines' figure already counts items: queued output is not multiplied again.
    int pending = 0;
    for (Machine* machine : candidates) pending += machine->countProductCanHarvest(item);
    if (record->getNumRequire() - pending <= 0) return;
    int queued = 0;
    for (Machine* machine : candidates) {
        const Machine::ItemMap required = machine->enqueueProductAuto(item);
        if (required.empty()) {
            queued += outputNum;
            if (record->getNumRequire() <= queued) break;
            continue;
        }
        for (const auto& [input, needed] : required) {
            const int ordered = getNumItem(input);
            const int have = ordered > 0 ? 0 : stockOf(input);
            if (needed == have && config->isItemCrop(input) && !w->hasCropInMap(input)) {
                if (ufo->isMovingToDoAuto()) return;
                // The last of a crop planted nowhere is kept as seed; one more is ordered.
                if (ordered <= 0) pushItemIndividual(input, 1);
            } else if (needed > have) {
                const int missing = sat::sub(sat::sub(needed, have), ordered);
                if (missing > 0) pushItemIndividual(input, missing);
            }
        }
    }
    doFeedCoopAuto(record);
}

void AutoPlayObject::doFeedCoopAuto(ItemAutoObject* record) {
    if (!record) return;
    const std::string& food = record->getItemId();
    Inventory* stock = dataMgr ? dataMgr->getInventory() : nullptr;
    if (kindOf(food) != kFood || !stock || stock->getNumWare(food) <= 0) {
        setDoingAuto(false);
        return;
    }
    Ufos* ufo = ufos();
    GameWorld* w = GameWorld::current();
    if (!ufo || !w || !config) return;
    for (Model* model : w->getCoops()) {
        auto* coop = dynamic_cast<Coop*>(model);
        if (!coop || config->getTypeFoodByIdCoop(coop->getTypeId()) != food) continue;
        if (ufo->isMovingToDoAuto()) break;
        if (!coop->isHasHungryAnimal()) continue;
        if (!arrivedAt(ufo, coop, record)) break;
        coop->autoFeedPet();
    }
    if (!ufo->isMovingToDoAuto()) {
        ufo->setStateToDoAuto(UFOS_IDLE);
        setDoingAuto(false);
    }
}

// --- Ordering what is missing ---

void AutoPlayObject::pushItemAuto(const std::map<std::string, int>& items, int multiplier) {
    pushItemAutoAt(items, multiplier, 0);
}

void AutoPlayObject::pushItemAutoAt(const std::map<std::string, int>& items, int multiplier, int depth) {
    if (isExpireUfosAuto()) {
        if (guiMgr && guiMgr->ufosAuto) guiMgr->ufosAuto->show();
        return;
    }
    GameWorld* w = GameWorld::current();
    for (const auto& [item, n] : items) {
        ItemAutoObject* record = getRecord(item);
        if (!record) continue;
        const int need = sat::mul(n, multiplier);
        const int have = record->getNumRequire() > 0 ? 0 : stockOf(item);
        if (config && config->isItemCrop(item) && w && !w->hasCropInMap(item)) {
            // One more than asked: the seed to plant again.
            if (have == need) {
                record->addNumRequire(1);
                continue;
            }
            if (have == n) {
                record->addNumRequire(sat::add(sat::mul(n, sat::sub(multiplier, 1)), 1));
                continue;
            }
        }
        if (have >= need) continue;
        switch (kindOf(item)) {
            case kGood:
            case kCrop:
            case kFruit:
                record->addNumRequire(sat::sub(need, have));
                break;
            case kFood:
            case kProduct:
                record->addNumRequire(sat::sub(need, have));
                pushItemProductAt(record, depth);
                break;
            default:
                break;
        }
    }
    // The inner orders of a recipe only add to the counts; the outermost call works and reports them.
    if (depth > 0) return;
    sortList();
    doAuto();
    if (!Game::isMyFarm()) doSendListRequire();
}

void AutoPlayObject::pushItemProduct(ItemAutoObject* record) {
    pushItemProductAt(record, 0);
}

void AutoPlayObject::pushItemProductAt(ItemAutoObject* record, int depth) {
    GameWorld* w = GameWorld::current();
    if (!record || !config || depth >= kMaxRecipeDepth) return;
    const std::string& item = record->getItemId();
    // What the machines already make of the item, in items.
    int pending = 0;
    if (w) {
        for (Model* model : w->getMachines()) {
            auto* machine = dynamic_cast<Machine*>(model);
            if (machine && machine->checkProductOfMachine(item))
                pending += machine->countProductCanHarvest(item);
        }
    }
    const int rest = record->getNumRequire() - pending;
    if (rest <= 0) return;
    // The recipe is per run, and a run makes outputNum items: the inputs are ordered for the runs.
    const int perRun = std::max(1, outputNumOf(item));
    const int runs = rest / perRun + (rest % perRun != 0 ? 1 : 0);
    const auto requirement =
        CStringUtils::populateMap(cellText(findRow(config->getProductTable(), item), "requirement"));
    pushItemAutoAt(requirement, runs, depth + 1);
}

void AutoPlayObject::pushItemIndividual(const std::string& itemId, int n) {
    ItemAutoObject* record = getRecord(itemId);
    if (!record) return;
    switch (kindOf(itemId)) {
        case kGood:
        case kCrop:
        case kFruit:
            record->addNumRequire(n);
            break;
        case kFood:
        case kProduct:
            record->addNumRequire(n);
            pushItemProduct(record);
            break;
        default:
            break;
    }
}
