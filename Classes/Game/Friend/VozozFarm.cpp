/*
 * Turns a layout text into records grouped by kind code, and those records into models on the
 * current game world. The text is read once, when the shared instance is first asked for; loadData
 * then only reads the records, so it can place them again for another visit. Placement takes two
 * passes: what stands on tiles goes first, then pets and animals, which look up their house by
 * tile. A record's position in its list becomes the model's server id, so the order of entries in
 * the layout counts.
 */
#include "Game/Friend/VozozFarm.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include "Game.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EditMap.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/ObjectPoolMgr.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Network/GameClock.h"
#include "Utility/BoundedJson.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

namespace {
// These are constexpr so that loadData can use them as case labels.
constexpr int kAnimal = modelCode(ModelKind::Animal);
constexpr int kField = modelCode(ModelKind::Field);
constexpr int kCoop = modelCode(ModelKind::Coop);
constexpr int kMachine = modelCode(ModelKind::Machine);
constexpr int kDeco = modelCode(ModelKind::Deco);
constexpr int kFruitTree = modelCode(ModelKind::FruitTree);
constexpr int kForest = modelCode(ModelKind::Forest);
constexpr int kPetHouse = modelCode(ModelKind::PetHouse);
constexpr int kPet = modelCode(ModelKind::Pet);
// Start time 1 s: long finished, so crops are ripe and trees grown.
constexpr long long kLongAgo = 1;

// Null while there is no game. The init methods call world() unchecked after place() has returned
// a model, because place() returns none without a world.
GameWorld* world() {
    return game ? game->world : nullptr;
}

eng::Point tileOf(const itemMap& record) {
    return eng::Point(static_cast<float>(record.x), static_cast<float>(record.y));
}

// The common placement: the model of the record's kind on its tile with server id `index`; none
// (the tile marked, when `markEmpty`) when the factory makes nothing.
Model* place(const itemMap& record, int index, bool markEmpty) {
    GameWorld* map = world();
    if (!map) return nullptr;
    Model* model = map->createModelFromCode(record.type, record.typeId);
    if (!model) {
        if (markEmpty) map->addModelNone(record.x, record.y);
        return nullptr;
    }
    // The tile has to be set before the caller runs addModel, which takes the tile tables' keys
    // from it. The drawn position is derived from the same tile.
    model->setPosLogic(tileOf(record));
    model->setPosition(map->getMapLayer()->logicToLocation(tileOf(record)));
    model->setAutoId(index);
    return model;
}

// An animal or pet with no house to take it goes back to the pool rather than stand unowned.
void putBackInPool(Model* model) {
    if (model && objectPoolMgr) objectPoolMgr->addObject(model);
}

// The contract takes its kind and type id from the model, so the model must be initialised
// already. It is returned as a unique_ptr and so has a single owner.
std::unique_ptr<Contract> contractOf(Model* model, long long start) {
    auto contract = std::make_unique<Contract>();
    contract->init(model->getType(), model->getTypeId());
    contract->setStartTime(start);
    return contract;
}

// A placement member read only when it has its type; the file ships with the game, but a bad entry
// is skipped rather than trusted.
bool readPlacement(const rapidjson::Value& entry, int code, itemMap& out) {
    if (!entry.IsObject()) return false;
    auto x = entry.FindMember("x");
    auto y = entry.FindMember("y");
    auto typeId = entry.FindMember("typeId");
    if (x == entry.MemberEnd() || !x->value.IsInt() || y == entry.MemberEnd() || !y->value.IsInt() ||
        typeId == entry.MemberEnd() || !typeId->value.IsString())
        return false;
    // Nothing is written until all three members have passed, so a rejected entry leaves out
    // untouched. A coordinate written as 3.0 is a double to rapidjson, fails IsInt and drops the
    // entry.
    out.x = x->value.GetInt();
    out.y = y->value.GetInt();
    out.width = 0;
    out.height = 0;
    // The kind comes from the key of the list the entry stands in, not from the entry itself.
    out.type = code;
    out.typeId = typeId->value.GetString();
    return true;
}
}  // namespace

VozozFarm* VozozFarm::share() {
    // The lambda runs on the first call only, and the instance is never deleted. init must not
    // call share(), since that would enter the initialisation of this static again.
    static VozozFarm* instance = [] {
        auto* farm = new VozozFarm();
        farm->init();
        return farm;
    }();
    return instance;
}

void VozozFarm::init() {
    readLayout(Utility::readFileJsonToString(kLayoutFile));
}

void VozozFarm::readLayout(const std::string& text) {
    // Cleared before parsing, so a text that fails to parse leaves an empty farm and not the
    // layout read before.
    models.clear();
    landOpen.clear();
    rapidjson::Document json;
    if (!boundedjson::parse(json, text) || !json.IsObject()) {
        eng::log("%s: not a layout, the neighbour farm is empty", kLayoutFile);
        return;
    }
    auto land = json.FindMember("landOpen");
    if (land != json.MemberEnd() && land->value.IsArray())
        for (const rapidjson::Value& part : land->value.GetArray())
            if (part.IsInt()) landOpen.push_back(std::to_string(part.GetInt()));
    auto placed = json.FindMember("model");
    if (placed == json.MemberEnd() || !placed->value.IsObject()) return;
    for (auto& member : placed->value.GetObject()) {
        // atoi takes the leading digits, so "12" gives 12 and a key without digits gives 0. A code
        // that loadData has no case for stays in models but places nothing.
        const int code = std::atoi(member.name.GetString());
        if (models.count(code) || !member.value.IsArray()) continue;  // the first list of a code wins
        // The list is created only after the array check. A member whose value is no array
        // therefore does not claim its code, and a later member with the same code can still fill
        // it.
        std::vector<itemMap>& list = models[code];
        for (const rapidjson::Value& entry : member.value.GetArray()) {
            itemMap record;
            if (readPlacement(entry, code, record)) list.push_back(record);
        }
    }
}

void VozozFarm::visit() {
    loadData();
    if (game) game->initDataComplete();
}

void VozozFarm::loadData() {
    // The open land goes in first because initItemMap asks the same manager whether a piece is
    // shown.
    ExpansionMgr::shared()->processDataOpened(landOpen);
    for (const auto& entry : models) {
        for (size_t i = 0; i < entry.second.size(); ++i) {
            const itemMap& record = entry.second[i];
            // Ids count from 0 within one kind: the third coop gets 2, and so does the third
            // machine. Rejected entries were never stored, so they leave no gap.
            const int index = static_cast<int>(i);
            switch (entry.first) {
                case kField:
                    initField(record, index);
                    break;
                case kCoop:
                    initCoop(record, index);
                    break;
                case kMachine:
                    initMachine(record, index);
                    break;
                case kDeco:
                    initDeco(record, index);
                    break;
                case kFruitTree:
                    initFruitTree(record, index);
                    break;
                case kForest:
                    initItemMap(record, index);
                    break;
                case kPetHouse:
                    initPetHouse(record, index);
                    break;
                default:
                    break;  // animals and pets move in once their houses stand
            }
        }
    }
    // Houses exist now: pets, then animals.
    for (int code : {kPet, kAnimal}) {
        auto list = models.find(code);
        if (list == models.end()) continue;
        for (size_t i = 0; i < list->second.size(); ++i) {
            if (code == kPet)
                initPet(list->second[i], static_cast<int>(i));
            else
                initAnimal(list->second[i], static_cast<int>(i));
        }
    }
}

void VozozFarm::initField(const itemMap& source, int index) {
    itemMap record = source;
    // An entry with an empty type id is a bare field. The record is copied above because the
    // stored layout must stay as read.
    if (record.typeId.empty()) record.typeId = "empty_field";
    Model* model = place(record, index, true);
    if (!model) return;
    if (auto* field = dynamic_cast<Farm*>(model)) {
        field->setContract(contractOf(model, kLongAgo));
        field->setImageFarm();
    }
    // The result can be ignored: a refused model has been handed to the pool by addModel, and
    // nothing here touches it afterwards.
    world()->addModel(model);
}

void VozozFarm::initCoop(const itemMap& record, int index) {
    if (Model* model = place(record, index, true)) world()->addModel(model);
}

void VozozFarm::initMachine(const itemMap& record, int index) {
    Model* model = place(record, index, true);
    if (!model) return;
    auto* machine = dynamic_cast<Machine*>(model);
    if (machine) {
        machine->setBuiltSince(0);
        machine->setQueueStartTime(kLongAgo);
        machine->setQueueCapacity(2);
        machine->setUpgradeLevel(1);
    }
    // addModel gives a refused model back to the pool, so the finished products are set up only
    // once it has accepted the machine.
    if (world()->addModel(model) && machine) machine->initCompletedProduct();
}

void VozozFarm::initDeco(const itemMap& record, int index) {
    Model* model = place(record, index, true);
    if (!model) return;
    if (auto* fence = dynamic_cast<DecoFence*>(model)) fence->updateLinkWithOther(model->getPosLogic(), true);
    // The decoration manager hears only of decorations the world accepted, for the same reason as
    // in initMachine.
    if (world()->addModel(model)) DecoMgr::shared()->addDecoToMap(model, 0, record.typeId, true);
}

void VozozFarm::initFruitTree(const itemMap& record, int index) {
    Model* model = place(record, index, true);
    if (!model) return;
    auto* tree = dynamic_cast<FruitTree*>(model);
    if (tree) tree->setCutItem("");
    // A model of this kind that is no FruitTree still stands on the map, but gets no fruit. A
    // refused tree is left alone because it is back in the pool.
    if (!world()->addModel(model) || !tree) return;
    tree->initFruitGrow(kLongAgo, 3);
    tree->setHasRevive(false);
}

void VozozFarm::initItemMap(const itemMap& record, int index) {
    const bool shown =
        ExpansionMgr::shared()->isObjectInMap(static_cast<float>(record.x), static_cast<float>(record.y), 1);
    Model* model = place(record, index, true);
    if (!model) return;
    model->setVisible(shown);
    // A hidden piece is added as well, so it holds its tiles although it cannot be seen.
    world()->addModel(model);
}

void VozozFarm::initPetHouse(const itemMap& record, int index) {
    // Unlike the other kinds, a pet house that cannot be made leaves no marker on its tile. Its
    // pets then find no house and go back to the pool.
    Model* model = place(record, index, false);
    if (!model) return;
    if (auto* house = dynamic_cast<PetCoop*>(model)) {
        house->setNumFood(1);
        house->refreshTrayFood();
    }
    world()->addModel(model);
}

void VozozFarm::initPet(const itemMap& record, int index) {
    GameWorld* map = world();
    if (!map) return;
    Model* model = map->createModelFromCode(record.type, record.typeId);
    auto* pet = dynamic_cast<Pet*>(model);
    // The record's tile names the house, not a place for the pet, which is why place() is not
    // used. Any tile the house covers will do, since the lookup leads from a covered tile to its
    // owner.
    auto* house = dynamic_cast<PetCoop*>(map->getModelByPosLogic(tileOf(record), false));
    if (!pet || !house) {
        putBackInPool(model);
        return;
    }
    pet->setVisible(true);
    pet->setAutoId(index);
    if (!house->addPet(pet)) {
        putBackInPool(model);
        return;
    }
    // The pet gets its position only after the house has taken it in. The state is refreshed last,
    // when harvest time and feeding flag are set.
    pet->setPosRandAddCoop();
    pet->setHarvestTime(GameClock::now());
    pet->setIsFeed(false);
    pet->refreshStateInit();
}

void VozozFarm::initAnimal(const itemMap& record, int index) {
    GameWorld* map = world();
    if (!map) return;
    Model* model = map->createModelFromCode(record.type, record.typeId);
    auto* animal = dynamic_cast<Animal*>(model);
    auto* coop = dynamic_cast<Coop*>(map->getModelByPosLogic(tileOf(record), false));
    if (!animal || !coop) {
        putBackInPool(model);
        return;
    }
    animal->setVisible(true);
    animal->setAutoId(index);
    if (!coop->addAnimal(animal)) {
        putBackInPool(model);
        return;
    }
    // An animal's contract starts at the moment of the visit, whereas a field's starts at
    // kLongAgo.
    animal->setContract(contractOf(animal, GameClock::now()));
    animal->idle();
}
