// The farm load sequence: the clean before a load, the own farm's first requests, the placing of each
// reply's records and of the map layout's fixed objects, and the completion step that requests every
// feature's data, centres the view and hides the loading screen.
//
// A record's tile goes through the world's map check when it is added (`GameWorld::addModel`): a record
// outside the map is logged and its object goes back to the pool, so it never reaches the occupancy.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "CDialog.h"
#include "CSound.h"
#include "GALogSender.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/net/SendGetAchivementData.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/BaseNPC.h"
#include "Game/Deco/DecoFence.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/DecoObject.h"
#include "Game/Deco/HorseModel.h"
#include "Game/Deco/MailBoxModel.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/NewspaperModel.h"
#include "Game/Deco/OrderTable.h"
#include "Game/Deco/ReindeerModel.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/Deco/net/ReceiveDataMining.h"
#include "Game/Deco/net/ReceiveGetPosStorage.h"
#include "Game/Deco/net/SendGetDataMine.h"
#include "Game/Deco/net/SendGetPosStorage.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/GameWorld.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/Hud/GUIErrorLoadGame.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Hud/GUITicketTable.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Game/MineBox/MineInputHandler.h"
#include "Game/MineBox/MineMap.h"
#include "Game/MineBox/MineMapLoading.h"
#include "Game/MineBox/MineMapWorld.h"
#include "Game/Newspaper/NewspaperMng.h"
#include "Game/Notice/NoticeMgr.h"
#include "Game/ObjectPoolMgr.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/OrderBoat/net/ReceiveGetDataOrderBoat.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/Product.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Forest.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Production/net/CmdSendGetFarmData.h"
#include "Game/Production/net/ReceiveGetAnimalData.h"
#include "Game/Production/net/ReceiveGetCoopData.h"
#include "Game/Production/net/ReceiveGetDataPet.h"
#include "Game/Production/net/ReceiveGetDataPetCoop.h"
#include "Game/Production/net/ReceiveGetFieldData.h"
#include "Game/Production/net/ReceiveGetFruitTreeData.h"
#include "Game/Production/net/ReceiveGetMachineData.h"
#include "Game/Production/net/SendGetFruitTreeData.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Game/Setting/GUIVoteTillora.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Social/SocialMgr.h"
#include "Game/SpinCar/SpinCar.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/net/FarmReplyReading.h"
#include "Game/net/ReceiveGetMapItemData.h"
#include "Game/net/SendGetMapItemData.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Network/GameClock.h"
#include "Network/QelClient.h"
#include "Network/SendPacket.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGetEventInfo.h"
#include "Preloader.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/GameConfig.h"
#include "Utility/Inventory.h"
#include "engine/base/Log.h"

namespace {

// Compared with loadedPartCount in initDataComplete. A different count is logged and does not hold
// the completion back.
constexpr int kLoadParts = 5;
// Layout entries of this type get neither an object nor a placeholder in loadGameFromMapConfig,
// but loadTitleMapConfig does not test the type and still writes their area.
constexpr int kSkippedLayoutType = 100;
constexpr int kFacebook = 0;
// The value a product icon of a machine's queue is made with.
constexpr int kMachineProductIcon = 1000;
constexpr const char* kMineMapMusic = "sound/music/mine_map_minigame_music.mp3";
constexpr const char* kFarmMusic = "sound/music/music_introduction.mp3";

eng::Point tileOf(int x, int y) {
    return eng::Point(static_cast<float>(x), static_cast<float>(y));
}

// What one list of the load leaves out, logged once after the list: the map holds one object per tile,
// so a record on a tile that an object of the farm holds already, or off the map, is not placed (a
// list as long as its frame allows would otherwise cost a map object per record).
struct LeftOut {
    explicit LeftOut(const char* list) : what(list) {}
    // Silent when nothing was left out, so a list that was placed in full adds no line to the log.
    void report() const {
        if (taken > 0 || offMap > 0)
            eng::log("%s: %d records on tiles already taken and %d outside the map left out", what, taken,
                     offMap);
    }
    // Borrowed, not copied: the callers pass string literals, which outlive the object.
    const char* what;
    int taken = 0;
    int offMap = 0;
};

// Whether an object of that kind lies on the floor layer, which a decoration's record decides.
bool onFloor(int code, const std::string& typeId) {
    // Other kinds answer false without a look at the decoration table, and a decoration that has
    // no record there counts as not on the floor.
    if (code != modelCode(ModelKind::Deco)) return false;
    const DecoData* data = DecoMgr::shared()->getDecoRecord(typeId);
    return data && data->isFloor;
}

// The first steps of placing a record: the model of that kind on its tile, visible when the tile is
// in the unlocked land; none (a placeholder then holds the tile) when the factory makes nothing, and
// none (left out) when the tile is off the map or taken, before any object is made for it.
Model* makeOnTile(GameWorld* world, int code, const std::string& typeId, int x, int y, LeftOut& out) {
    // The order is the point: both tests run before the factory is called, so a refused record
    // costs a counter and no object. A model that is returned is not yet in the world; the caller
    // must bring it to settle, which adds it or gives it back to the pool.
    const eng::Point tile = tileOf(x, y);
    // One tile is tested here because the footprint is known only once the model exists; settle
    // tests the whole area later.
    if (!GameWorld::isAreaInMap(tile, eng::Size(1, 1))) {
        ++out.offMap;
        return nullptr;
    }
    if (world->isTileTaken(tile, onFloor(code, typeId))) {
        ++out.taken;
        return nullptr;
    }
    Model* model = world->createModelFromCode(code, typeId);
    if (!model) {
        // The placeholder is not counted as left out: the record's tile was good, but its type
        // could not be made.
        world->addModelNone(x, y);
        return nullptr;
    }
    model->setVisible(ExpansionMgr::shared()->isObjectInMap(tile.x, tile.y, 1));
    model->setPosLogic(tile);
    model->setPosition(world->getMapLayer()->logicToLocation(tile));
    return model;
}

// Call this before settle, because turning can change the footprint that settle tests.
// setRotateOld runs for unturned records too, after the rotation when there is one.
void turn(Model* model, bool rotated) {
    if (rotated) model->rotate(false);
    model->setRotateOld();
}

// A growth timer of the object's kind started at the server's time.
std::unique_ptr<Contract> contractFrom(Model* model, long long startTime) {
    // The contract takes its type and type id from the model, so the model must already be fully
    // made. Ownership goes to the caller, which moves it into setContract.
    auto contract = std::make_unique<Contract>();
    contract->init(model->getType(), model->getTypeId());
    contract->setStartTime(startTime);
    return contract;
}

// An object that the factory made but that has no place on this farm goes back to the pool, so that
// it does not stay on the map layer unowned.
void putBack(Model* model) {
    if (objectPoolMgr) objectPoolMgr->addObject(model);
}

// The last step of placing a record: the object joins the world when its whole footprint (as it stands
// turned) is on the map and free; otherwise it goes back to the pool, left out.
bool settle(GameWorld* world, Model* model, LeftOut& out) {
    // The free first tile found by makeOnTile is not enough: an object of 3 by 3 tiles may stand
    // on a free tile and still reach over a neighbour or past the edge. The map test comes first,
    // so the occupancy is not asked about an area that leaves the map.
    if (!GameWorld::isAreaInMap(model->getPosLogic(), model->getArea())) {
        ++out.offMap;
    } else if (!world->isAreaFree(model->getPosLogic(), model->getArea(), model->isPrimerObj())) {
        ++out.taken;
    } else {
        // A refusal by addModel is passed on as false but not counted in out. The object is not
        // put back here, since addModel has already dealt with it.
        return world->addModel(model);
    }
    putBack(model);
    return false;
}

// The animals or pets of a list left out, logged once after the list: those whose house is not on this
// farm (the first named) and those past a full house.
struct LodgersLeftOut {
    // The name is kept as a pointer, so pass a literal. The counters are filled by lodge, and
    // report is called once the list is through.
    explicit LodgersLeftOut(const char* list) : what(list) {}
    void report() const {
        // This line opens with the first record's text instead of the list's name. Three animals
        // without a house, the first a "cow" with id 12 and house 7, give "cow 12: no house 7: no
        // house on the farm, not placed (3 in all)".
        if (homeless > 0)
            eng::log("%s: no house on the farm, not placed (%d in all)", first.c_str(), homeless);
        if (full > 0) eng::log("%s: %d records past a full house left out", what, full);
    }
    const char* what;
    int homeless = 0;
    int full = 0;
    std::string first;
};

// An animal or pet of the record, always visible, taken in by its house; none (and the object back in
// the pool) when the house is not on this farm, is full or does not take it.
template <class Lodger, class House>
Lodger* lodge(GameWorld* world, int code, const std::string& typeId, int autoId,
              const std::map<int, House*>& houses, int houseId, bool (House::*takeIn)(Lodger*),
              bool (*isFull)(House*), LodgersLeftOut& out) {
    // The house map must be filled before the lodgers' list is read, because a house that comes
    // later is not found here. The tests for a missing and for a full house come before the
    // factory call, so an overlong list makes no objects for the records it loses.
    auto home = houses.find(houseId);
    if (home == houses.end()) {
        // The post-increment compares the old count with 0, so the text is built for the first
        // homeless record and later ones just add to the count.
        if (out.homeless++ == 0)
            out.first = typeId + " " + std::to_string(autoId) + ": no house " + std::to_string(houseId);
        return nullptr;
    }
    if (isFull(home->second)) {
        ++out.full;
        return nullptr;
    }
    Model* model = world->createModelFromCode(code, typeId);
    if (!model) return nullptr;
    // The factory returns the base type; an object of another class than the caller asked for goes
    // back to the pool instead of into the house.
    auto* lodger = dynamic_cast<Lodger*>(model);
    if (!lodger) {
        putBack(model);
        return nullptr;
    }
    lodger->setVisible(true);
    // The id is set before the house takes the lodger in, so the house already sees it under its
    // final id.
    lodger->setAutoId(autoId);
    // A lodger joins its house and does not go through settle, so neither its tile nor the farm's
    // occupancy is tested. If the house refuses it, nothing else holds the object and it is put
    // back.
    if (!(home->second->*takeIn)(lodger)) {
        putBack(model);
        return nullptr;
    }
    return lodger;
}

// This and petHouseFull are handed to lodge as plain function pointers, since the two house
// classes tell in different ways whether they have room.
bool coopFull(Coop* coop) {
    return coop->isFullPet();
}

bool petHouseFull(PetCoop* house) {
    // A pet house has room for one pet per tray: with 3 trays it takes pets while it holds 0, 1 or
    // 2 and is full at 3. A house without trays is full from the start. The cast keeps the
    // comparison signed.
    return house->getCurNumPet() >= static_cast<int>(house->getTrays().size());
}

Product* productIcon(const std::string& itemId) {
    auto* icon = new Product();
    // An icon whose init fails is deleted directly, which is right only because it has not been
    // autoreleased yet. The caller then gets null.
    if (!icon->init(kMachineProductIcon, itemId)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

}  // namespace

void Game::processContinueLoadGame() {
    // A visited farm sends none of these requests, and continueLoadDone stays as it was.
    if (!isMyFarm()) return;
    continueLoadDone = true;
    farmreplies::sendNext<CmdSendGetFarmData>();
    const Inventory* inventory = dataMgr->getInventory();
    inventory->sendGetDataWare();
    inventory->sendGetDataSilo();
    farmreplies::sendNext<SendGetFruitTreeData>();
    NewspaperMng::shared()->requestPaperDiscountData();
    farmreplies::sendNext<SendGetMapItemData>();
    DecoMgr::shared()->sendRequestGetData();
    farmreplies::sendNext<SendGetAchivementData>();
    AchivementMgr::getInstance()->initAchivementDataAfterCmd();
}

// The reply's records become field objects in four steps that the other tile lists share: make the
// model on its tile, turn it, give it its id, settle it. The id and the growth timer are set
// before settle, so the field is complete when it joins the world.
void Game::initFieldData(const std::vector<FieldObj>& fields) {
    eng::log("init field data");
    if (world) {
        LeftOut out("fields");
        for (const FieldObj& record : fields) {
            // A record without a type id is a plot with nothing on it, and it still needs an
            // object, so it is made as "empty_field".
            const std::string typeId = record.typeId.empty() ? "empty_field" : record.typeId;
            Model* model = makeOnTile(world, 2, typeId, record.x, record.y, out);
            if (!model) continue;
            turn(model, record.rotated != 0);
            if (auto* field = dynamic_cast<Farm*>(model)) {
                // A start time of 0 or less means that nothing grows here, and the field gets no
                // contract. setImageFarm runs in both cases, after the contract has been decided.
                if (record.startTime > 0) field->setContract(contractFrom(model, record.startTime));
                field->setImageFarm();
            }
            model->setAutoId(record.autoId);
            settle(world, model, out);
        }
        out.report();
    }
    // Counted even when there is no world or every record was left out: the number tells how many
    // lists were handled, not how much was placed.
    ++loadedPartCount;
}

// Besides placing the coops, this fills coopById, through which initAnimalData finds each animal's
// house. It therefore has to run before that method.
void Game::initCoopData(const std::vector<CoopObj>& coops) {
    if (world) {
        LeftOut out("coops");
        for (const CoopObj& record : coops) {
            Model* model = makeOnTile(world, 3, record.typeId, record.x, record.y, out);
            if (!model) continue;
            eng::log("init coop %d %d ", record.x, record.y);
            model->setAutoId(record.autoId);
            auto* coop = dynamic_cast<Coop*>(model);
            // settle stands first in the condition so that it also runs for a model that is not a
            // Coop. A coop that was left out must stay out of the map, because it is back in the
            // pool and animals would move into it. If two placed coops share an id, the later one
            // takes the entry.
            if (settle(world, model, out) && coop) coopById[record.autoId] = coop;
        }
        out.report();
    }
    ++loadedPartCount;
}

// Needs the coops that initCoopData has settled: an animal whose coop was left out or has not come
// yet is counted as homeless and not made.
void Game::initAnimalData(const std::vector<AnimalObj>& animals) {
    eng::log("animal data");
    if (world) {
        LodgersLeftOut out("animals");
        for (const AnimalObj& record : animals) {
            Animal* animal = lodge<Animal>(world, 1, record.typeId, record.autoId, coopById, record.coopId,
                                           &Coop::addAnimal, coopFull, out);
            if (!animal) continue;
            // A start time of 0 or less marks an animal that has not been fed, so it has no
            // contract. Otherwise the contract is set first and the idle state is entered with it
            // in place.
            if (record.startTime <= 0) {
                animal->hungry();
            } else {
                animal->setContract(contractFrom(animal, record.startTime));
                animal->idle();
            }
        }
        out.report();
        // Arranged once per coop after the whole list, not per animal, so each arrangement sees
        // the final number of lodgers. Coops that received none are arranged too.
        for (auto& entry : coopById) entry.second->arrangeAnimal();
    }
    eng::log("animal data done");
    ++loadedPartCount;
}

void Game::initFruitTreeData(const std::vector<FruitTreeObject>& trees) {
    if (world) {
        LeftOut out("fruit trees");
        for (const FruitTreeObject& record : trees) {
            Model* model = makeOnTile(world, 8, record.typeId, record.x, record.y, out);
            if (!model) continue;
            turn(model, record.rotated);
            model->setAutoId(record.autoId);
            auto* tree = dynamic_cast<FruitTree*>(model);
            // The cutting tool is set before the tree joins the world, while its growth, revival
            // flag and fruit groups follow only for a tree that was really placed.
            if (tree) tree->setCutItem(record.cutTool);
            // settle is called before the test for the type, so a model that is not a fruit tree
            // is still placed or put back and does not stay without an owner.
            if (!settle(world, model, out) || !tree) continue;
            tree->initFruitGrow(record.startTime, record.stage);
            tree->setHasRevive(record.revived);
            tree->setListFruitGroup(record.groups);
        }
        out.report();
    }
    ++loadedPartCount;
}

void Game::initMapItemData(const std::vector<ForestObject>& items) {
    // The number is that of the records received, before any are left out; the report after the
    // list gives the losses.
    eng::log("initMapItemData so luong cay %d", static_cast<int>(items.size()));
    if (world) {
        LeftOut out("map items");
        for (const ForestObject& record : items) {
            Model* model = makeOnTile(world, 12, record.typeId, record.x, record.y, out);
            if (!model) continue;
            turn(model, record.rotated);
            model->setAutoId(record.autoId);
            // The item goes idle only once it is in the world; one that was refused is already
            // back in the pool and must not be touched.
            if (settle(world, model, out))
                if (auto* item = dynamic_cast<Forest*>(model)) item->idle();
        }
        out.report();
    }
    ++loadedPartCount;
}

// extraById holds a start time per decoration id. It goes to DecoMgr with the object, which is why
// the decoration must have settled first.
void Game::initDecoData(const std::vector<DecoObject>& decorations,
                        const std::map<int, long long>& extraById) {
    eng::log("initDecoData");
    if (world) {
        LeftOut out("decorations");
        for (const DecoObject& record : decorations) {
            Model* model = makeOnTile(world, 6, record.typeId, record.x, record.y, out);
            if (!model) continue;
            turn(model, record.rotated);
            model->setAutoId(record.autoId);
            // The same two tests as in settle, made early because linking a fence affects the
            // fences around it. Without them a fence that ends up in the pool would leave its
            // neighbours joined to nothing.
            if (!GameWorld::isAreaInMap(model->getPosLogic(), model->getArea()) ||
                !world->isAreaFree(model->getPosLogic(), model->getArea(), model->isPrimerObj())) {
                // This call is certain to fail its own tests; it is made for the counting and for
                // the return to the pool.
                settle(world, model, out);  // left out, before a fence links with its neighbours
                continue;
            }
            if (auto* fence = dynamic_cast<DecoFence*>(model))
                fence->updateLinkWithOther(model->getPosLogic(), true);
            if (!settle(world, model, out)) continue;
            // Looked up by the record's id. A decoration without an entry is passed on with start
            // time 0.
            auto start = extraById.find(record.autoId);
            DecoMgr::shared()->addDecoToMap(model, start == extraById.end() ? 0 : start->second,
                                            record.typeId, true);
        }
        out.report();
    }
    ++loadedPartCount;
}

// Places the machines with their queues and finished products, then completes the load. The
// machine's own state is filled in before settle, and what depends on being in the world comes
// after it.
void Game::initMachineData(const std::vector<MachineObj>& machines) {
    if (world) {
        LeftOut out("machines");
        for (const MachineObj& record : machines) {
            Model* model = makeOnTile(world, 5, record.typeId, record.x, record.y, out);
            if (!model) continue;
            eng::log("init machine %d %d", record.x, record.y);
            auto* machine = dynamic_cast<Machine*>(model);
            // The cast may give null for another kind of model. Such a model is still turned,
            // given its id and settled, but the queue and the products are passed over.
            if (machine) machine->setBuiltSince(record.builtSince);
            turn(model, record.rotated != 0);
            model->setAutoId(record.autoId);
            if (machine) {
                machine->setQueueStartTime(record.headStartTime);
                // The queue window makes a slot per place: the server's size is held to the tables'.
                const int most = machine->getMaxQueueCapacity();
                // With tables that allow 9 places, a size of 12 becomes 9 and a size of -3 becomes
                // 0. The lower bound matters below as well, where places is cast to size_t and a
                // negative number would turn into a huge limit.
                const int places = std::min(std::max(record.slotCount, 0), most);
                if (places != record.slotCount)
                    eng::log("machine %d: queue size %d clamped to %d", record.autoId, record.slotCount,
                             places);
                // The capacity is set before any product is added to the queue, so the queue is
                // not filled ahead of its size.
                machine->setQueueCapacity(places);
                machine->setUpgradeLevel(record.level);
                // Each product is a picture on the machine: the queue holds its places, the pile of
                // finished products what the machine keeps.
                const size_t queued = std::min(record.queue.size(), static_cast<size_t>(places));
                // The finished products have a fixed limit of their own, which does not depend on
                // the size of the queue.
                const size_t piled =
                    std::min(record.completed.size(), static_cast<size_t>(Machine::kMaxCompleted));
                // With 3 places, 5 queued products and a pile within its limit, the log says 2
                // queued and 0 finished were left out. The first ones of each list are kept, in
                // the server's order.
                if (queued < record.queue.size() || piled < record.completed.size())
                    eng::log("machine %d: %d queued and %d finished products past what it holds left out",
                             record.autoId, static_cast<int>(record.queue.size() - queued),
                             static_cast<int>(record.completed.size() - piled));
                for (size_t i = 0; i < queued; ++i) machine->addProductQueue(productIcon(record.queue[i]));
                for (size_t i = 0; i < piled; ++i)
                    machine->addProductComplete(productIcon(record.completed[i]));
                machine->setLastProduct(record.lastProduct);
                machine->setLastInQueueTime(record.lastInQueueTime);
            }
            // The finished products are set up only for a machine that was placed. As with the
            // other lists, settle runs first so that a model of another class is settled as well.
            if (settle(world, model, out) && machine) machine->initCompletedProduct();
        }
        out.report();
    }
    eng::log("init machine");
    ++loadedPartCount;
    // The machine list ends the load: handling it starts the completion, however many other lists
    // have been counted, and even when there is no world. A list that should be in place by then
    // has to be handled before this one.
    initDataComplete();
}

// Fills petCoopById for initPet in the way initCoopData fills coopById for the animals, so the
// houses have to come before the pets.
void Game::initPetCoop(ReceiveGetDataPetCoop* reply) {
    if (world && reply) {
        LeftOut out("pet houses");
        for (const CoopPetObject& record : reply->houses) {
            Model* model = makeOnTile(world, 13, record.typeId, record.x, record.y, out);
            if (!model) continue;
            auto* house = dynamic_cast<PetCoop*>(model);
            if (house) {
                // The food count goes in before the trays are refreshed, as the refresh would
                // otherwise show the old amount.
                house->setNumFood(record.foodCount);
                house->refreshTrayFood();
            }
            if (record.rotated != 0) model->rotate(false);
            model->setAutoId(record.autoId);
            // emplace keeps the first house when an id comes twice, whereas coopById keeps the
            // last.
            if (settle(world, model, out) && house) petCoopById.emplace(record.autoId, house);
        }
        out.report();
    }
    eng::log("init coop pet");
    ++loadedPartCount;
}

// Pets need their houses in petCoopById. Unlike the lists above, this one is not counted in
// loadedPartCount.
void Game::initPet(ReceiveGetDataPet* reply) {
    if (!world || !reply) return;
    LodgersLeftOut out("pets");
    for (const PetObject& record : reply->pets) {
        Pet* pet = lodge<Pet>(world, 24, record.typeId, record.autoId, petCoopById, record.houseId,
                              &PetCoop::addPet, petHouseFull, out);
        if (!pet) continue;
        // The pet must already be in its house here, since its position is chosen as a lodger of
        // that house. The harvest time and the fed flag then come before refreshStateInit, which
        // works out the starting state.
        pet->setPosRandAddCoop();
        pet->setHarvestTime(record.harvestTime);
        pet->setIsFeed(static_cast<char>(record.fed));
        pet->refreshStateInit();
    }
    out.report();
}

void Game::initStorage(ReceiveGetPosStorage* reply) {
    // A reply that carries an error code is ignored as a whole, so its positions are never used.
    if (!reply || reply->getErrorCode() != 0 || !world) return;
    world->initStorage(reply->siloX, reply->siloY, reply->wareX, reply->wareY);
}

// The tile and the direction come from the pool's own data instead of a farm list. The model goes
// straight to addModel, without the test for free tiles that settle makes.
void Game::initLobsterMachine(LobsterPool* pool) {
    if (!world || !pool) return;
    Model* model = world->createModel(ModelKind::LobsterMachine, "lobster_machine");
    if (!model) return;
    const eng::Point tile = pool->getPosition();
    model->setPosLogic(tile);
    model->setPosition(world->getMapLayer()->logicToLocation(tile));
    turn(model, pool->isFlip());
    world->addModel(model);
}

void Game::sendGetDataMine() {
    farmreplies::sendNext<SendGetDataMine>();
}

void Game::initMineData(ReceiveGetDataMine* reply) {
    if (!world) return;
    // The world sets up its mine before the reply is used. getMine is still tested afterwards,
    // because there may be none to give the data to.
    world->initMine();
    if (Mine* mine = world->getMine()) mine->initMine(reply);
}

void Game::pushDataMining(ReceiveDataMining* reply) {
    Mine* mine = world ? world->getMine() : nullptr;
    // The ores are handed over as a vector of their own, so the reply can go away afterwards.
    if (reply && mine) mine->pushDataMining(std::vector<std::string>(reply->ores));
}

// Makes one object for each row of the event table, with the row's key as its type id. A row whose
// type the factory cannot make is passed over without a placeholder.
void Game::initEventAnimalData() {
    if (!world || !config) return;
    for (const auto& [key, row] : config->getEventAnimalTable()) {
        Model* model = world->createModel(ModelKind::EventAnimal, key);
        if (!model) continue;
        // The position is read as text and may have a fraction, for example "12.5"; text that is
        // not a number gives 0. Width and height are read as whole numbers.
        const eng::Point tile(static_cast<float>(std::atof(cellText(&row, "x").c_str())),
                              static_cast<float>(std::atof(cellText(&row, "y").c_str())));
        model->setArea(eng::Size(static_cast<float>(cellInt(&row, "width")),
                                 static_cast<float>(cellInt(&row, "height"))));
        model->setPosLogic(tile);
        model->setPosition(world->getMapLayer()->logicToLocation(tile));
        world->addModel(model);
        model->setVisible(false);  // the event shows it
    }
}

// The world must exist, since it is used here without a test; initDataComplete checks it before
// the call. The fixed objects that later steps look up, such as the mail box and the temple, are
// registered here.
void Game::loadGameFromMapConfig() {
    MapLayer* map = world->getMapLayer();
    for (const itemMap& item : editMap.getItemList()) {
        if (item.type == kSkippedLayoutType) continue;
        // A code that matches no kind gives an empty optional, hence no model, and is treated like
        // a type the factory cannot make: a placeholder takes the tile.
        const std::optional<ModelKind> kind = modelKindFromCode(item.type);
        Model* model = kind ? world->createModel(*kind, item.typeId) : nullptr;
        if (!model) {
            world->addModelNone(item.x, item.y);
            continue;
        }
        const eng::Point tile = tileOf(item.x, item.y);
        model->setPosLogic(tile);
        // The layout's size replaces the model's own, so it has to be set before the object is
        // added below.
        model->setArea(eng::Size(static_cast<float>(item.width), static_cast<float>(item.height)));
        model->setPosition(map->logicToLocation(tile));
        // Called once the position is set, since the drawing order follows from where the object
        // stands.
        model->updateVertexZ();
        // The temple's position becomes the map's default centre, which viewDefaultPosition uses
        // at the end of the load.
        if (dynamic_cast<TempleHouse*>(model)) map->setDefautPositionCenter(model->getPosition());
        if (kind == ModelKind::Fixed) {
            const std::string& name = item.typeId;
            if (name == "orderTable") {
                // Null when the model is of another class; completeOwnFarm tests the table before
                // it updates the order.
                world->setOrderTable(dynamic_cast<OrderTable*>(model));
            } else if (name == "roadShop") {
                world->setRoadShopModel(model);
            } else if (name == "newspaper") {
                world->setNewspaper(model);
                if (auto* stand = dynamic_cast<NewspaperModel*>(model)) stand->visibleArrowFirst();
            } else if (name == "mail_box") {
                world->setMailBox(model);
            } else if (name == "smallReindeer") {
                world->setSmallReindeer(model);
            } else if (name == "bigReindeer") {
                world->setBigReindeer(model);
                if (auto* reindeer = dynamic_cast<ReindeerModel*>(model)) reindeer->visibleArrowFirst();
            } else if (name == "tetHorse") {
                world->setHorse(model);
                if (auto* horse = dynamic_cast<HorseModel*>(model)) horse->visibleArrowFirst();
            } else if (name == "templeHouse") {
                world->setTempleHouse(model);
                map->addEffMap(tile);
            }
        }
        // The boat sets its position again from its own configuration, after the layout's tile has
        // been applied and before it is added.
        if (kind == ModelKind::FishingBoat)
            if (auto* boat = dynamic_cast<FishingModel*>(model)) boat->setPosFromIndexConfig();
        auto* animal = kind == ModelKind::Animal ? dynamic_cast<Animal*>(model) : nullptr;
        const bool placed = animal ? world->addAnimal(animal) : world->addModel(model);
        // Only a refused animal is put back here. addModel returns what it refuses to the pool
        // itself, and a second return would put the same object there twice.
        if (!placed && animal) putBack(model);
    }
}

// Writes every layout entry's area into the map's occupancy twice, once for each value of the
// flag. The first entry is owned by the farm's layout, or by the placeholder for "item_none"; the
// second always has the placeholder as owner. Entries that got no model are written as well.
void Game::loadTitleMapConfig() {
    for (const itemMap& item : editMap.getItemList()) {
        const eng::Size size(static_cast<float>(item.width), static_cast<float>(item.height));
        const eng::Point tile = tileOf(item.x, item.y);
        const int owner = item.typeId == "item_none" ? GameWorld::kPlaceholderOwner : GameWorld::kOwnOrigin;
        world->addObjToMapTitle(size, tile, false, owner);
        world->addObjToMapTitle(size, tile, true, GameWorld::kPlaceholderOwner);
    }
}

void Game::initAutoPlay() {
    // Uses the global game pointer; the data request below is sent even when there is no world to
    // make the objects in.
    if (game && game->world) game->world->createUfosAndDogCare();
    AutoPlayObject::share()->doGetData();
}

// The dock is set up from its building time first, because isDoneBuild is asked right after.
// Orders reach the boat manager only when the dock is finished; for an unfinished one the rest of
// the reply is not used.
void Game::initDockBoat(ReceiveGetDataOrderBoat* reply) {
    if (!reply || !world) return;
    world->initDockBoat(reply->dockBuildStart);
    Dock* dock = world->getDock();
    if (dock && dock->isDoneBuild() && npcOrderMgr) npcOrderMgr->getOrderBoatMgr()->initData(reply);
}

// Counts the load's requests per command, so that answersLoadList can tell a wanted reply from one
// that belongs to a farm left earlier. A command outside the list is ignored and leaves no count.
void Game::askLoadList(int command) {
    static const int kLoadLists[] = {
        cmd::kGetFarmData,       cmd::kGetCoopData,    cmd::kGetAnimalData, cmd::kGetMachineData,
        cmd::kGetFruitTreeData,  cmd::kGetMapItemData, cmd::kGetDecoData,   cmd::kGetDataPetCoop,
        cmd::kGetDataPet,        cmd::kGetPosStorage,  cmd::kGetDataMine,   cmd::kGetDynamicDataDeco,
        cmd::kGetAchievementData};
    if (std::find(std::begin(kLoadLists), std::end(kLoadLists), command) != std::end(kLoadLists))
        ++loadListsAsked[command];
}

// True when the reply belongs to this load; each call uses up one expected answer. If the last
// farm was left with 2 coop requests unanswered and this load asks once, the first two coop
// replies are dropped and the third is accepted.
bool Game::answersLoadList(int command) {
    // The server answers in order: the answers a left load still owed come before this load's.
    auto owed = loadListsOwedToLeftLoad.find(command);
    if (owed != loadListsOwedToLeftLoad.end()) {
        // An entry is erased when it reaches 0, so finding a command in the map means that at
        // least one answer is still owed.
        if (--owed->second == 0) loadListsOwedToLeftLoad.erase(owed);
        eng::log("farm list %d answers a farm left before it came, dropped", command);
        return false;
    }
    auto it = loadListsAsked.find(command);
    // A reply nobody asked for, or a second one to a single request, would place its records
    // again, so it is refused.
    if (it == loadListsAsked.end()) {
        eng::log("farm list %d answers no request of this load, dropped", command);
        return false;
    }
    if (--it->second == 0) loadListsAsked.erase(it);
    return true;
}

void Game::processLoadFailed(int command) {
    eng::log("farm load stopped at reply %d", command);
    if (loadFailed) return;  // one question per load
    // Stays set until clean starts another load. Until then initDataComplete returns at once, so
    // the farm is not completed from a partial set of replies.
    loadFailed = true;
    if (guiMgr && guiMgr->errorLoadGame) guiMgr->errorLoadGame->showError("text_load_game_error");
}

// The steps depend on each other: the layout creates the mail box and the temple, the own farm's
// completion may end the tutorial, and the choice of the first view needs both. The loading screen
// goes only after the view has been set.
void Game::initDataComplete() {
    // A farm with a reply missing is not shown: the load-error box waits behind the loading screen.
    if (loadFailed) return;
    // The day comes from the game clock but is split up in the device's time zone. localtime_r
    // fills the local struct, so no shared buffer is involved.
    const time_t now = static_cast<time_t>(GameClock::now());
    struct tm local {};
    localtime_r(&now, &local);
    loadDay = local.tm_mday;
    eng::log("load day %d", loadDay);
    eng::log("initDataComplete");
    // A wrong count is a trace for diagnosis; the farm is shown all the same.
    if (loadedPartCount != kLoadParts) eng::log("couint ninit %d", loadedPartCount);
    if (world) {
        loadGameFromMapConfig();
        loadTitleMapConfig();
        initEventAnimalData();
        // The weekly ranking cup stands beside the event animal from the own farm's first view.
        if (isMyFarm() && world->getModelByType(ModelKind::Fixed, "tuan_loc")) world->getGiftBoxVereDaz();
    }
    GameConfig::shared()->deleteCacheAvatar();
    if (isMyFarm()) {
        completeOwnFarm();
    } else {
        if (friendMgr) {
            friendMgr->sendGetRoadShopData();
            friendMgr->sendGetPosStorageData();
            friendMgr->sendGetFishingData();
            friendMgr->sendGetDataHoneyBee();
        }
        AnimalManager::share()->sendRequestFriendEventAnimal();
        LuckyBoxObject::share()->doGetDataLuckyBox(true);
    }
    // Read after loadGameFromMapConfig, which sets it. It is null when the layout has no mail box,
    // and also serves as the centre of a visited farm's view below.
    Model* mailBox = world ? world->getMailBox() : nullptr;
    if (auto* box = dynamic_cast<MailBoxModel*>(mailBox)) box->updateWhenSwitchHouse();
    AchivementMgr::getInstance()->checkNotify();
    sendGetDataMine();
    // The id is that of the farm on show, not of the player, so on a visit the friend's boat
    // orders are asked for.
    if (npcOrderMgr)
        npcOrderMgr->getOrderBoatMgr()->sendGetDataOrder(dataMgr->getCurrentInfo()->getUId(), 0, 0);
    if (mineMapWorld) mineMapWorld->sendGetDataMineMap(false, false);
    // Asked again here: the own farm's completion may just have ended the tutorial.
    if (tutorialFinished() && world) {
        // The own farm is centred on its temple and a visited farm on its mail box. If that object
        // is missing, the view stays where it is.
        Model* centre = isMyFarm() ? world->getTempleHouse() : mailBox;
        if (centre) world->getMapLayer()->moveViewPointToCenter(centre->getPosition());
    } else if (world && isMyFarm()) {
        // A beginner's first view is the farm around the temple, not the empty corner of the map
        // where the layer starts; the tutorial's steps move it on from there.
        world->getMapLayer()->viewDefaultPosition();
    }
    // Hidden only now, so the player does not see the objects appear or the view jump.
    preloader.hidePreload();
    farmreplies::sendNext<SendGetEventInfo>();
    askSession(cmd::kGetEventInfo);
    if (guiMgr && guiMgr->voteTillora) guiMgr->voteTillora->showGui();
    // Set past the loadFailed return, so it stays false for a farm that failed to load; clean
    // clears it again.
    farmLoaded = true;
    GameConfig::shared()->doRefreshAvatarOwner();
    DecoMgr::shared()->doActionInitGameDone();
}

bool Game::tutorialFinished() {
    // Having no tutorial manager counts as finished, so the callers need no null test of their
    // own.
    return !tutorialMgr || tutorialMgr->isFinishTutorial();
}

// Runs from initDataComplete for the own farm only. It refreshes the displays, starts the
// tutorial, and then takes one of two ways: the requests of a first load, or the shorter set for a
// farm loaded again. The feature requests after that are common to both.
void Game::completeOwnFarm() {
    if (guiMgr) {
        if (guiMgr->goldInfo) guiMgr->goldInfo->updateGold();
        if (guiMgr->expInfo) guiMgr->expInfo->updateExp();
        if (guiMgr->shop) guiMgr->shop->initGame();
        if (guiMgr->ticketTable) guiMgr->ticketTable->refresh();
    }
    UserInfo* me = dataMgr->getMyInfo();
    RoadShopMng::shared()->requestShopData(me->getUId());
    if (tutorialMgr) tutorialMgr->startGame();
    // The table exists only when the layout had one, so this relies on loadGameFromMapConfig
    // having run.
    if (world && world->getOrderTable()) world->getOrderTable()->updateOrder();
    farmreplies::sendNext<SendGetPosStorage>();
    askBalance(Balance::ruby);
    ExchangePaymentObject* payment = ExchangePaymentObject::share();
    // Start-up work that is done once: the flag is cleared inside the branch, and clean does not
    // set it again, so later loads take the other way.
    if (firstFarmLoad) {
        eng::log("connectToServer");
        sendLoadTimeEvent("time_load_data_start_game");
        firstFarmLoad = false;
        payment->sendGetDataInfoCard();
        NoticeMgr::shared()->requestGetListNotice();
        SpinCar::share()->doGetDataSpinCar();
        if (friendMgr) friendMgr->initGame();
        payment->doGetLinkAtmExchange();
        payment->doSendInfoPaymentUrl();
        GALogSender::share()->sendUserEvent();
        SocialMgr* social = SocialMgr::shared();
        social->loadInfoSocialInit();
        social->getRiroRez()->sendTrackLoginVuri(me->getPayId(), "none", "googlePlay",
                                                 GameConfig::shared()->getRefCode());
        if (!social->isConnectedSocial(kFacebook))
            CDialog::shared()->sendLogLogin(me->getPayId().c_str(), "facebook", "null", "null");
        showDialogLoginFb();
    } else {
        // Kept in a copy because the flag is cleared just below, while the choice further down
        // still needs to know.
        const bool accountSwitchReload = accountSwitched;
        if (accountSwitched) {
            accountSwitched = false;
            if (friendMgr) friendMgr->reloadFollowFriend();
            SpinCar::share()->doGetDataSpinCar();
            payment->doGetLinkAtmExchange();
        }
        if (friendMgr) friendMgr->reloadInfoFriend();
        // After a change of account the spin data has just been requested in full, so the refresh
        // is left out. showCarOnFarm follows in both cases.
        if (!accountSwitchReload) SpinCar::share()->refreshAfterReload();
        SpinCar::share()->showCarOnFarm();
    }
    if (tutorialMgr) tutorialMgr->doCheckLevelFinishTut(me->getLevel());
    AnimalManager::share()->sendGetData();
    VereDazManager::share()->sendGetInfoEvent();
    LuckyBoxObject::share()->doGetDataLuckyBox(false);
    ZavaNpcObject::share()->doGetData();
    PayRubiObject::share()->doGetData();
    FishingObject::share()->doGetFishingData();
    GuildMgr::share()->doGetData();
    SellOffItemMgr::share()->doGetInfo();
    HoneyObjectMgr::shared()->doGetDataInfoHoney();
    // The server's flag at the start or the player's level may have ended the tutorial just above; a
    // tutorial whose last steps were passed over at the start has started auto play itself.
    if (tutorialFinished() && !(world && world->getUfos())) initAutoPlay();
}

void Game::initMineMap() {
    // The mine world and its input handler are made at the first visit and kept. clean does not
    // reset this flag, so later visits just load the map data again.
    if (!mineMapReady) {
        mineMapReady = true;
        if (mineMapWorld) mineMapWorld->initMineWorld();
        mineInputHandler = MineInputHandler::create();
        // The handler is added to the layer here, inside the one-time part, so repeated visits do
        // not stack up handlers that each react to the same touch.
        if (layerMgr) layerMgr->getLayerByIndex(2)->addChild(mineInputHandler);
    }
    if (mineMapWorld) mineMapWorld->initMapData();
}

// Switches between the farm and the mine map in both directions. clean calls it with false even
// when the mine was never opened, so the leaving path has to cope with parts that do not exist.
void Game::visitMineMap(bool enter) {
    if (guiMgr && guiMgr->expInfo) guiMgr->expInfo->changeInMineMap(enter);
    if (guiMgr && guiMgr->goldInfo) guiMgr->goldInfo->visibleSizeWhenMineMap(enter);
    // Comes before getMineMap below: on the first visit the mine world is set up here, and asking
    // earlier could miss the map.
    if (enter) initMineMap();
    // The farm layer and the mine map are shown in turn, so they get opposite values of the same
    // flag.
    if (world) world->getMapLayer()->setVisible(!enter);
    if (guiMgr && guiMgr->mainHud) {
        if (enter)
            guiMgr->mainHud->hide();
        else
            guiMgr->mainHud->show();
    }
    MineMap* mineMap = mineMapWorld ? mineMapWorld->getMineMap() : nullptr;
    if (mineMap) mineMap->setVisible(enter);
    if (enter) {
        if (guiMgr && guiMgr->mineMain) {
            guiMgr->mineMain->show();
            guiMgr->mineMain->refresh();
        }
        if (mineMap) mineMap->viewDefaultPosition();
        MineMapLoading::getInstane()->show();
        CSound::shared()->playMusic(kMineMapMusic, true);
    } else {
        if (guiMgr && guiMgr->mineMain) guiMgr->mineMain->hide();
        if (mineMapWorld) mineMapWorld->removeMineEffects();
        MineMapLoading::getInstane()->setVisible(false);
        CSound::shared()->playMusic(kFarmMusic, true);
    }
    if (mineMapWorld) mineMapWorld->visibleGridObj(enter);
}

void Game::clean() {
    editMap.clearBuffer();
    inBackground = false;
    farmLoaded = false;
    // The stand replies dropped here will not come: the stand forgets their requests.
    for (int command : SocketClientMgr::shared()->getQelClient()->clearQueue())
        if (command == cmd::kGetShopData) RoadShopMng::shared()->forgetShopReply();
    // The two maps hold plain pointers to objects of the world. They are emptied before the world
    // is cleaned, so no entry is left pointing at an object that has been given up.
    coopById.clear();
    petCoopById.clear();
    if (world) world->clean();
    if (npcOrderMgr) npcOrderMgr->clean();
    if (mineMapWorld) mineMapWorld->clean();
    // The next load starts counting from 0; without this, the lists of the farm being left would
    // be added to its count.
    loadedPartCount = 0;
    loadStep = 0;
    loadFailed = false;
    // Requests still open become answers owed to the left load, which answersLoadList then drops.
    // They are added, not assigned: with 1 owed from an earlier farm and 1 open now, 2 replies
    // must be passed over. This has to come before loadListsAsked is cleared.
    for (const auto& [command, count] : loadListsAsked) loadListsOwedToLeftLoad[command] += count;
    loadListsAsked.clear();
    // A harvest not yet sent belongs to the farm being left.
    discardPendingActions();
    // The answers still queued were just dropped: their prices must not settle later purchases.
    if (dataMgr) dataMgr->clearPendingPurchases();
    AchivementMgr::forgetPendingClaims();
    if (guiMgr) guiMgr->clean();
    if (tutorialMgr) tutorialMgr->clean();
    SpinCar::share()->clean();
    FishingObject::share()->clean();
    ZavaNpcObject::share()->clean();
    GuildMgr::share()->clean();
    ChatMgr::share()->clean();
    SellOffItemMgr::share()->clean();
    DecoMgr::shared()->clearData();
    // Brings the display back to the farm if it was left from inside the mine map: the farm layer,
    // the main display and the farm music return, and the mine parts are hidden.
    visitMineMap(false);
    ExchangePaymentObject::share()->clean();
}

// Loads the own farm anew for the given user. Both ids are set to the same user, so the farm on
// show and the player agree before anything is requested.
void Game::reloadMyFarm(int userId) {
    if (guiMgr) guiMgr->hideAll();
    dataMgr->getCurrentInfo()->setUId(userId);
    dataMgr->getMyInfo()->setUId(userId);
    // Must come before the new request, because it empties the reply queue and resets the load's
    // counters and flags.
    clean();
    sendGetPlayerInfo();
    // The loading screen stays up until initDataComplete hides it.
    preloader.show();
}
