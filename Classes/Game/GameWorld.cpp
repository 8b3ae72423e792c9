/*
 * Keeps the farm's objects and the tables that tell which object covers a tile. createModel takes
 * a model from the pool or a maker; once it has a tile, addModel lists it, files it under the key
 * of its origin and marks the tiles it covers with that key. Code that changes a listed model's
 * tile or area must take it out of the tables first and register it again afterwards, as holdModel
 * and moveModel do. Server replies mostly name a tile and are applied to the model found there.
 * clean hands the objects to the pool and empties the tables for the next farm.
 */
#include "Game/GameWorld.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Context/ContextMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/AStar.h"
#include "Game/AutoPlay/DogCare.h"
#include "Game/AutoPlay/Ufos.h"
#include "Game/BaseNPC.h"
#include "Game/Deco/ButterflyModel.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/GuildHouseModel.h"
#include "Game/Deco/HorseModel.h"
#include "Game/Deco/MailBoxModel.h"
#include "Game/Deco/Mine.h"
#include "Game/Deco/NewspaperModel.h"
#include "Game/Deco/OrderTable.h"
#include "Game/Deco/Pig2MoneyModel.h"
#include "Game/Deco/PigMoneyModel.h"
#include "Game/Deco/ReindeerModel.h"
#include "Game/Deco/RoadShopModel.h"
#include "Game/Deco/Stogage.h"
#include "Game/Deco/TempleHouse.h"
#include "Game/Deco/ZooGate.h"
#include "Game/EventVereDaz/GiftBoxVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/EventVereDaz/VereDazModel.h"
#include "Game/Expansion/ExpansionMgr.h"
#include "Game/Fishing/FishingHouseModel.h"
#include "Game/Fishing/FishingModel.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterMachine.h"
#include "Game/Helper/TrayOrderZaVa.h"
#include "Game/Helper/ZavaNpcModel.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveTreeModel.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/HoneyObjectMgr.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/MapLayer.h"
#include "Game/MineBox/Train.h"
#include "Game/MineBox/TrainGate.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "Game/OrderBoat/Dock.h"
#include "Game/OrderBoat/Plane.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/HumanOrderNPC.h"
#include "Game/Production/Animal.h"
#include "Game/Production/Coop.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Forest.h"
#include "Game/Production/FruitTree.h"
#include "Game/Production/Machine.h"
#include "Game/Production/Pet.h"
#include "Game/Production/PetCoop.h"
#include "Game/Production/net/ReceivePutNewAnimalInCoop.h"
#include "Game/Production/net/SendPutAnimalIntoCoop.h"
#include "Game/SpinCar/SpinCarModel.h"
#include "Game/Tutorial/NPCIntroMap.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Game/net/ReceivePlaceObject.h"
#include "Game/net/SendMoveObject.h"
#include "Game/net/SendPlaceObject.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

namespace {
// The longest side an object may have: the whole map.
constexpr int kMapTiles = GameWorld::kMaxTile - GameWorld::kMinTile;

// Removes each occurrence, keeps the order of the rest and does nothing when the value is absent,
// so forget can call it on lists the model was never in.
template <class T>
void eraseFrom(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Without the utility object the low end is returned, which makes the results fixed: randPosFar(p)
// is then p + (2, 2).
int randomBetween(int low, int range) {
    return utility ? utility->randomBetween(low, range) : low;
}

void hideContextWindows() {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
}
}  // namespace

GameWorld::GameWorld() {
    mapLayer = MapLayer::create();
    overlayLayer = Layer::create();
    screenLayer = layerMgr ? layerMgr->getLayerByIndex(0) : nullptr;
    if (screenLayer) {
        screenLayer->addChild(mapLayer, 0);
        screenLayer->addChild(overlayLayer, 1);
    }
    // The numbers are the case labels of createFixedObject. A name added here also needs a case
    // there, or the factory returns nothing for it.
    fixedNames = {{"orderTable", 3},       {"templeHouse", 4}, {"roadShop", 5},      {"newspaper", 6},
                  {"mail_box", 7},         {"bigReindeer", 8}, {"smallReindeer", 9}, {"tetHorse", 10},
                  {"tray_order_zava", 11}, {"pig_money", 12},  {"pig2_money", 13},   {"zoo_gate", 14},
                  {"tuan_loc", 15},        {"train", 16}};
}

GameWorld::~GameWorld() {
    // The models go before the layers that hold them as children.
    placedPurchases.clear();
    models.clear();
    members.clear();
    overlayLayer = nullptr;
    mapLayer = nullptr;
}

GameWorld* GameWorld::current() {
    return game ? game->world : nullptr;
}

// --- Grid and occupancy ---

int GameWorld::getKey(const eng::Point& tile) const {
    // Tiles named by the server are not trusted: one far off the map (or not a number) gets a key that
    // no table holds, since only tiles inside the map are entered, instead of a conversion or a product
    // past the int range.
    constexpr float kFar = 65536;
    // Written as a negated "less than" because a comparison with NaN is false, which sends NaN
    // into the rejected branch too.
    if (!(std::fabs(tile.x) < kFar && std::fabs(tile.y) < kFar)) return INT_MIN;
    const long long width = static_cast<long long>(mapLayer->getMapSize().width);
    // Each row has 3 * width keys and x is shifted by 32, so x from -32 to 3 * width - 33 stays in
    // its own row and keys do not collide. On a map 50 wide, tile (3, 2) gives 2 * 150 + 3 + 32 =
    // 335. Fractions are cut off, so positions within one tile share a key.
    return sat::toInt(static_cast<long long>(tile.y) * width * 3 + static_cast<long long>(tile.x) + 32);
}

eng::Point GameWorld::getPosByKey(int key) const {
    const float y = static_cast<float>(key) / (3 * mapLayer->getMapSize().width);
    return eng::Point(static_cast<float>(key) - y - 32, y);
}

bool GameWorld::isAreaInMap(const eng::Point& origin, const eng::Size& area) {
    // The negation also rejects a size that is not a number. The upper limit keeps the loops over
    // an area short when a size is broken.
    if (!(area.width >= 1 && area.height >= 1 && area.width <= kMapTiles && area.height <= kMapTiles))
        return false;
    auto inside = [](float v) { return v >= kMinTile && v < kMaxTile; };
    // The last tile is origin + size - 1, and kMaxTile itself is outside: an object two tiles wide
    // fits at kMaxTile - 2 but not at kMaxTile - 1.
    return inside(origin.x) && inside(origin.y) && inside(origin.x + area.width - 1) &&
           inside(origin.y + area.height - 1);
}

// The counter is shared by all worlds, so a number kept from an earlier world cannot match the
// tables of a new one. The first number handed out is 1.
unsigned long long GameWorld::nextOccupancyRevision() {
    static unsigned long long last = 0;
    return ++last;
}

void GameWorld::addObjToMapTitle(const eng::Size& area, const eng::Point& origin, bool floor, int owner) {
    // An area that does not fit the map is ignored as a whole, and the revision stays as it was.
    // This check is what keeps the out-of-range key of getKey from entering a table.
    if (!isAreaInMap(origin, area)) return;
    occupancyRevision = nextOccupancyRevision();
    // kOwnOrigin asks for the usual owner, the key of the area's own origin; getModelByPosLogic
    // follows that key back to the model.
    if (owner == kOwnOrigin) owner = getKey(origin);
    std::map<int, int>& table = occupancy(floor);
    for (int i = 0; i < area.width; ++i) {
        for (int j = 0; j < area.height; ++j) {
            eng::Point tile(origin.x + i, origin.y + j);
            // emplace keeps an entry that is already there: where two objects overlap, the earlier
            // one stays the owner of the tile.
            table.emplace(getKey(tile), owner);
            // Only the object layer reaches the path finder, so floor pieces do not block walking.
            if (!floor) AStar::shared()->updateMap(static_cast<int>(tile.x), static_cast<int>(tile.y), owner);
        }
    }
}

// Erases by tile without looking at the owner, so it has to be called with the same area and
// origin the model was registered with, before either of them changes. The path finder gets 0 for
// a freed tile.
void GameWorld::removeObjMapTitle(const eng::Size& area, const eng::Point& origin, bool floor) {
    if (!isAreaInMap(origin, area)) return;
    occupancyRevision = nextOccupancyRevision();
    std::map<int, int>& table = occupancy(floor);
    for (int i = 0; i < area.width; ++i) {
        for (int j = 0; j < area.height; ++j) {
            eng::Point tile(origin.x + i, origin.y + j);
            table.erase(getKey(tile));
            if (!floor) AStar::shared()->updateMap(static_cast<int>(tile.x), static_cast<int>(tile.y), 0);
        }
    }
}

void GameWorld::pushObjToMapTitle(Model* model) {
    if (model) originMap(model->isPrimerObj())[getKey(model->getPosLogic())] = model;
}

void GameWorld::popObjFromMapTile(Model* model) {
    if (!model) return;
    std::map<int, Model*>& table = originMap(model->isPrimerObj());
    auto it = table.find(getKey(model->getPosLogic()));
    // The pointer is compared because another model may have been filed under the same origin
    // since; its entry must stay.
    if (it != table.end() && it->second == model) table.erase(it);
}

// Works in two steps, from tile to owner key and from owner key to model. With a map 50 wide and a
// 2 x 2 coop at (3, 2), tile (4, 3) has key 486, whose entry is 335, and 335 leads to the coop.
// Placeholder tiles in the object layer give none, and so do tiles off the map.
Model* GameWorld::getModelByPosLogic(const eng::Point& tile, bool floor) const {
    const std::map<int, int>& table = floor ? floorTiles : tiles;
    auto it = table.find(getKey(tile));
    if (it == table.end() || (!floor && it->second == kPlaceholderOwner)) return nullptr;
    const std::map<int, Model*>& owners = floor ? floorOrigins : origins;
    auto owner = owners.find(it->second);
    return owner == owners.end() ? nullptr : owner->second;
}

// Stops after the first step of the lookup, so it needs no model behind the owner key. In the
// object layer a placeholder tile counts as empty.
bool GameWorld::hasObjectInPos(int x, int y, bool floor) const {
    const std::map<int, int>& table = floor ? floorTiles : tiles;
    auto it = table.find(getKey(eng::Point(static_cast<float>(x), static_cast<float>(y))));
    if (it == table.end()) return false;
    return floor || it->second != kPlaceholderOwner;
}

// Unlike hasObjectInPos, this counts a placeholder tile as taken.
bool GameWorld::isTileTaken(const eng::Point& tile, bool floor) const {
    const std::map<int, int>& table = floor ? floorTiles : tiles;
    return table.count(getKey(tile)) != 0;
}

// An area smaller than one tile is reported as not free. Tiles off the map have no entries and
// count as free, so this does not replace a check of the map's bounds.
bool GameWorld::isAreaFree(const eng::Point& origin, const eng::Size& area, bool floor) const {
    if (!(area.width >= 1 && area.height >= 1 && area.width <= kMapTiles && area.height <= kMapTiles))
        return false;
    for (int i = 0; i < area.width; ++i)
        for (int j = 0; j < area.height; ++j)
            if (isTileTaken(eng::Point(origin.x + i, origin.y + j), floor)) return false;
    return true;
}

bool GameWorld::canMovingOverPos(const eng::Point& tile, bool floor) const {
    return !hasObjectInPos(static_cast<int>(tile.x), static_cast<int>(tile.y), floor);
}

// The grid is indexed [x][y], with 1 for blocked and 0 for free. Floor pieces and placeholder
// tiles leave a cell free.
std::vector<std::vector<int>> GameWorld::initMapToDoAStar() const {
    const eng::Size size = mapLayer->getMapSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    std::vector<std::vector<int>> grid(width, std::vector<int>(height, 0));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) grid[x][y] = hasObjectInPos(x, y, false) ? 1 : 0;
    }
    return grid;
}

// --- Placement ---

bool GameWorld::canPlace(const eng::Point& origin, const eng::Size& area, bool floor, int ownKey) const {
    ExpansionMgr* expansion = ExpansionMgr::shared();
    const std::map<int, int>& table = floor ? floorTiles : tiles;
    if (area.width > kMapTiles || area.height > kMapTiles) return false;
    for (int i = 0; i < area.width; ++i) {
        for (int j = 0; j < area.height; ++j) {
            eng::Point tile(origin.x + i, origin.y + j);
            // Land that still belongs to an expansion is refused, just like a tile outside the
            // map.
            if (!expansion->isTileInMap(tile) || expansion->isTileInExpansion(tile)) return false;
            auto it = table.find(getKey(tile));
            // Tiles marked with ownKey belong to the object being placed. Without this exception
            // an object two tiles wide could not move by one tile, as it would meet its own old
            // tile.
            if (it != table.end() && it->second != ownKey) return false;
            for (Model* pet : pets) {
                // Pets are compared by where they stand at this moment, since their position is
                // not read from the tile tables. A pet blocks floor pieces as well.
                if (mapLayer->locationToLogic(pet->getPosition()) == tile) return false;
            }
        }
    }
    return true;
}

// The model already carries the wanted tile, and its old tile supplies the key under which its
// tiles were marked. holdModel must have stored that old tile.
bool GameWorld::canMoveModelToPos(Model* model) const {
    if (!model) return false;
    return mapLayer->hasPosInMap(model->getPosLogic(), model->getArea()) &&
           canPlace(model->getPosLogic(), model->getArea(), model->isPrimerObj(),
                    getKey(model->getOldPosLogic()));
}

bool GameWorld::isNotifyKind(Model* model) {
    return dynamic_cast<Coop*>(model) || dynamic_cast<Farm*>(model) || dynamic_cast<Machine*>(model);
}

bool GameWorld::addModel(Model* model) {
    if (!model) return false;
    // A repeated call changes nothing, not even the tile tables. A listed model that has moved
    // goes through registerAgain instead.
    if (members.count(model)) return true;
    if (model->isOnMap() && !isAreaInMap(model->getPosLogic(), model->getArea())) {
        // A record outside the map (or with a broken size) must not reach the occupancy.
        eng::log("GameWorld: skipped %s (type %d) at %.0f %.0f, %.0f x %.0f tiles: outside the map",
                 model->getTypeId().c_str(), model->getType(), model->getPosLogic().x, model->getPosLogic().y,
                 model->getArea().width, model->getArea().height);
        // On false the model already belongs to the pool, so the caller must not use it any
        // further.
        if (objectPoolMgr) objectPoolMgr->addObject(model);
        return false;
    }
    appendModel(model);
    if (model->isOnMap()) {
        pushObjToMapTitle(model);
        model->updateVertexZ();
        if (isNotifyKind(model)) notifyModels.push_back(model);
    }
    // Also reached by models that are not on the map. For these the range check in
    // addObjToMapTitle decides, as the one above was skipped.
    addObjToMapTitle(model->getArea(), model->getPosLogic(), model->isPrimerObj(), kOwnOrigin);
    // These lists save later queries a pass over all models. A list that gains a case here also
    // needs its erase in forget and its clear in clean.
    switch (model->getKind()) {
        case ModelKind::Field:
            fields.push_back(model);
            break;
        case ModelKind::Coop:
            coops.push_back(model);
            break;
        case ModelKind::Machine:
            machines.push_back(model);
            break;
        case ModelKind::FruitTree:
            fruitTrees.push_back(model);
            break;
        case ModelKind::PetHouse:
            petHouses.push_back(model);
            break;
        default:
            break;
    }
    return true;
}

// Lists a model for updateTime without entering it in the tile tables, which is enough for objects
// such as the butterfly. members mirrors models for quick lookup, so the two have to change
// together; the set's insert also keeps a model from being listed twice.
void GameWorld::appendModel(Model* model) {
    if (!members.insert(model).second) return;
    models.emplace_back(model);
}

// Drops the raw pointers the world keeps besides models. One left behind would still point at the
// model after the pool has given it another use.
void GameWorld::forget(Model* model) {
    eraseFrom(notifyModels, model);
    eraseFrom(fields, model);
    eraseFrom(coops, model);
    eraseFrom(machines, model);
    eraseFrom(fruitTrees, model);
    eraseFrom(petHouses, model);
    eraseFrom(pets, model);
    for (auto it = boats.begin(); it != boats.end();) {
        // erase returns the entry after the removed one, so the loop has no step of its own.
        it = it->second == model ? boats.erase(it) : std::next(it);
    }
    if (controlModel == model) controlModel = nullptr;
    if (focusModel == model) focusModel = nullptr;
    if (static_cast<Model*>(orderTable) == model) orderTable = nullptr;
    if (roadShop == model) roadShop = nullptr;
    if (static_cast<Model*>(mine) == model) mine = nullptr;
    if (static_cast<Model*>(dock) == model) dock = nullptr;
    if (static_cast<Model*>(trainGate) == model) trainGate = nullptr;
    if (static_cast<Model*>(giftBox) == model) giftBox = nullptr;
    if (static_cast<Model*>(luckyBox) == model) luckyBox = nullptr;
    if (static_cast<Model*>(ufos) == model) ufos = nullptr;
    if (static_cast<Model*>(dogCare) == model) dogCare = nullptr;
}

void GameWorld::removeModel(Model* model) {
    // Covers null as well, since null is never entered in members.
    if (!members.count(model)) return;
    auto it = std::find(models.begin(), models.end(), model);
    if (model->isOnMap()) popObjFromMapTile(model);
    // The tables are cleared while the model still has its tile and area. It is handed to the pool
    // last, because from then on it may be given out again.
    removeObjMapTitle(model->getArea(), model->getPosLogic(), model->isPrimerObj());
    forget(model);
    // Held until the pool has it; it stays a child of the map layer.
    const eng::RefPtr<Model> leaving = std::move(*it);
    models.erase(it);
    members.erase(model);
    if (objectPoolMgr) objectPoolMgr->addObject(model);
}

// --- Holding, moving and rotating ---

void GameWorld::holdModel(Model* model) {
    if (!model) return;
    model->setIsMoving(true);
    // The old tile is stored before the tiles are freed: canMoveModelToPos derives the model's own
    // key from it. While the model is held no tile is marked for it, so holding has to end in
    // registerAgain, which moveModel calls on each of its paths.
    model->setOldPosLogic(model->getPosLogic());
    model->setRotateOld();
    removeObjMapTitle(model->getArea(), model->getPosLogic(), model->isPrimerObj());
    popObjFromMapTile(model);
}

// Restores the tile tables only. The model stayed in models and in the lists by kind while it was
// held, so addModel would return early and mark nothing.
void GameWorld::registerAgain(Model* model) {
    pushObjToMapTitle(model);
    addObjToMapTitle(model->getArea(), model->getPosLogic(), model->isPrimerObj(), kOwnOrigin);
}

void GameWorld::floatText(const char* key, const eng::Point& tile) const {
    if (effMgr) effMgr->addEffText(mapLayer->logicToScreen(tile), CCLocalizedString(key), 0);
}

void GameWorld::cancelMove(Model* model) {
    if (!model) return;
    // Shown before the model's own cancelMove runs, so the text appears over the tile that was
    // refused.
    floatText("Text_can_not_move", model->getPosLogic());
    model->cancelMove();
    model->cancelRotate();
}

// The point is ignored; the target is the tile the model already carries. There are three
// outcomes: a refused move is taken back, an unchanged model is just registered again, and a real
// move is registered and sent to the server.
void GameWorld::moveModel(const eng::Point&, Model* model) {
    if (!model) return;
    if (!canMoveModelToPos(model)) {
        cancelMove(model);
        processRotateModel(model, true);
        registerAgain(model);
        hideContextWindows();
        return;
    }
    const eng::Point tile = model->getPosLogic();
    // Put down where it was picked up and not turned: the tiles are marked again, but there is
    // nothing to tell the server.
    if (tile == model->getOldPosLogic() && !model->isRotating()) {
        registerAgain(model);
        return;
    }
    model->setPosLogic(tile);
    model->setPostionFromLogicPos(tile);
    registerAgain(model);
    // Read before setRotateOld and doMoved, so that neither can alter what is sent. 1 means the
    // flip changed during this move.
    const char toggled = model->isRotating() ? 1 : 0;
    model->setRotateOld();
    model->doMoved();
    const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
    if (config && config->isLobsterMachine(model->getTypeId())) {
        // The lobster machine's request carries its flip as it now stands, not the change.
        FishingObject::share()->doMoveLobsterMachine(x, y, model->isRotated() ? 1 : 0);
        return;
    }
    SendMoveObject packet;
    packet.typeCode = model->getType();
    packet.autoId = model->getAutoId();
    packet.x = x;
    packet.y = y;
    packet.rotated = toggled;
    packet.putData();
    sendRequest(packet);
}

bool GameWorld::canRotate(Model* model) const {
    if (!model) return false;
    const int w = static_cast<int>(model->getArea().width), h = static_cast<int>(model->getArea().height);
    const eng::Point origin = model->getPosLogic();
    const bool floor = model->isPrimerObj();
    ExpansionMgr* expansion = ExpansionMgr::shared();
    // The loops run over the turned footprint, with the height along x and the width along y. For
    // a 3 x 2 object that is x 0 to 1 and y 0 to 2; of these only (0, 2) and (1, 2) lie outside
    // the present footprint and are checked for other objects, as the rest are the object's own
    // tiles.
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < w; ++j) {
            eng::Point tile(origin.x + i, origin.y + j);
            if (expansion->isTileInExpansion(tile)) return false;
            const bool inside = i < w && j < h;
            if (!inside && hasObjectInPos(static_cast<int>(tile.x), static_cast<int>(tile.y), floor))
                return false;
        }
    }
    return true;
}

bool GameWorld::rotateModel(Model* model, bool flag) {
    if (!canRotate(model)) return false;
    model->rotate(flag);
    return true;
}

void GameWorld::processRotateModel(Model* model, bool) {
    if (model && model->isRotating()) model->cancelRotate();
}

// The request names the object by its tile. The server's id arrives later, when processPlaceObjCmd
// finds the model on that tile, so the model must be registered there by then.
void GameWorld::sendPlaceObject(Model* model, bool payWithRuby) {
    if (!model) return;
    SendPlaceObject packet;
    packet.putData(static_cast<char>(model->getType()), model->getTypeId(),
                   static_cast<int>(model->getPosLogic().x), static_cast<int>(model->getPosLogic().y),
                   payWithRuby ? 1 : 0);
    sendRequest(packet);
}

// The coop is named by its server id and not by its tile, so it must already have one.
void GameWorld::sendPutAnimalIntoCoop(const std::string& animalTypeId, int coopAutoId, bool payWithRuby) {
    SendPutAnimalIntoCoop packet;
    packet.animalTypeId = animalTypeId;
    packet.coopAutoId = coopAutoId;
    packet.payWithRuby = payWithRuby ? 1 : 0;
    packet.putData();
    sendRequest(packet);
}

// --- Factory and fixed objects ---

namespace {
using Maker = Model* (*)(GameWorld& world, int typeCode, const std::string& typeId);

// Builds an object that sets itself up from the type code and type id.
template <class T>
Model* buildPlain(GameWorld&, int typeCode, const std::string& typeId) {
    return new T(typeCode, typeId);
}

// Builds an object that needs init; none when init fails.
template <class T>
Model* buildWithInit(GameWorld&, int typeCode, const std::string& typeId) {
    T* model = new T();
    return model->init(typeCode, typeId) ? model : nullptr;
}

Model* buildDeco(GameWorld&, int, const std::string& typeId) {
    return DecoMgr::shared()->create(typeId);
}

Model* buildFixed(GameWorld& world, int, const std::string& typeId) {
    return world.createFixedObject(typeId);
}

Model* buildForest(GameWorld&, int typeCode, const std::string& typeId) {
    return Forest::create(typeCode, typeId);
}

Model* buildBee(GameWorld&, int typeCode, const std::string& typeId) {
    auto* bee = new BeeModel(typeCode, typeId);
    bee->createBeeOnBeehive();
    return bee;
}

// One maker per kind the factory builds; the placeholder and the walking characters have their own.
const struct {
    ModelKind kind;
    Maker make;
} kMakers[] = {
    {ModelKind::Animal, buildWithInit<Animal>},
    {ModelKind::Field, buildWithInit<Farm>},
    {ModelKind::Coop, buildWithInit<Coop>},
    {ModelKind::Machine, buildWithInit<Machine>},
    {ModelKind::Deco, buildDeco},
    {ModelKind::FruitTree, buildWithInit<FruitTree>},
    {ModelKind::Silo, buildPlain<Stogage>},
    {ModelKind::Warehouse, buildPlain<Stogage>},
    {ModelKind::Fixed, buildFixed},
    {ModelKind::Forest, buildForest},
    {ModelKind::PetHouse, buildWithInit<PetCoop>},
    {ModelKind::BeehiveTree, buildPlain<BeehiveTreeModel>},
    {ModelKind::BushFlower, buildPlain<BushFlowerModel>},
    {ModelKind::Mine, buildPlain<Mine>},
    {ModelKind::Pet, buildWithInit<Pet>},
    {ModelKind::Dock, buildPlain<Dock>},
    {ModelKind::LuckyBox, buildWithInit<LuckyBoxModel>},
    {ModelKind::FishingHouse, buildPlain<FishingHouseModel>},
    {ModelKind::FishingBoat, buildPlain<FishingModel>},
    {ModelKind::LobsterMachine, buildPlain<LobsterMachine>},
    {ModelKind::GuildHouse, buildPlain<GuildHouseModel>},
    {ModelKind::EventAnimal, buildWithInit<EventAnimal>},
    {ModelKind::GiftBox, buildWithInit<GiftBoxVereDaz>},
    {ModelKind::Bee, buildBee},
    {ModelKind::TrainGate, buildPlain<TrainGate>},
    {ModelKind::TutorialGuide, buildPlain<NPCIntroMap>},
    {ModelKind::Ufo, buildPlain<Ufos>},
    {ModelKind::DogCare, buildPlain<DogCare>},
    {ModelKind::Butterfly, buildPlain<ButterflyModel>},
};

// Returns null for a kind without a row, such as the placeholder; createModel then returns none.
Maker makerOf(ModelKind kind) {
    for (const auto& row : kMakers) {
        if (row.kind == kind) return row.make;
    }
    return nullptr;
}
}  // namespace

Model* GameWorld::createModel(ModelKind kind, const std::string& typeId) {
    const int typeCode = modelCode(kind);
    Model* model = nullptr;
    // The pool is asked first, by type code and type id. The cast gives null for a pooled object
    // that is no Model, and a new one is made instead.
    if (objectPoolMgr) model = dynamic_cast<Model*>(objectPoolMgr->getObject(typeCode, typeId));
    if (!model) {
        if (Maker make = makerOf(kind)) model = make(*this, typeCode, typeId);
        if (!model) return nullptr;  // a failed object was never retained: the autorelease pool frees it
        // Only a new model is attached: one that removeModel gave to the pool is still a child of
        // the map layer, and a node can have just one parent.
        mapLayer->addChild(model);
    }
    static const char* const kVisitorTouchable[] = {"roadShop", "newspaper", "dock_boat", "lucky_box"};
    // On a visited farm only the four ids above react to touch. The flag is set for pooled models
    // too, as they may come from a farm where the other value held.
    bool touchable = Game::isMyFarm();
    for (const char* id : kVisitorTouchable) touchable = touchable || typeId == id;
    model->setTouchable(touchable);
    if (kind == ModelKind::FishingBoat) {
        if (auto* boat = dynamic_cast<FishingModel*>(model)) {
            // The number is the count of known boats plus one, so the first boat gets 1 and the
            // next 2. Boats are entered here at creation and not in addModel.
            const int index = static_cast<int>(boats.size()) + 1;
            boat->setIndex(index);
            boats.emplace(index, boat);
        }
    }
    return model;
}

// Codes read from data may name no kind at all; these give null instead of an invalid enum value.
Model* GameWorld::createModelFromCode(int typeCode, const std::string& typeId) {
    const std::optional<ModelKind> kind = modelKindFromCode(typeCode);
    return kind ? createModel(*kind, typeId) : nullptr;
}

// The result has no parent yet. createModel, which gets here through buildFixed, attaches it to
// the map layer.
Model* GameWorld::createFixedObject(const std::string& typeId) {
    auto it = fixedNames.find(typeId);
    if (it == fixedNames.end()) return nullptr;
    // Fixed objects keep the fixed kind and their name, the key under which the pool hands them back.
    constexpr int kFixed = modelCode(ModelKind::Fixed);
    switch (it->second) {
        case 3:
            return new OrderTable(kFixed, typeId);
        case 4:
            return new TempleHouse(kFixed, typeId);
        case 5:
            return new RoadShopModel(kFixed, typeId);
        case 6:
            return new NewspaperModel(kFixed, typeId);
        case 7:
            return new MailBoxModel(kFixed, typeId);
        // Both reindeer names share one class, and the type id passed along tells them apart.
        case 8:
        case 9:
            return new ReindeerModel(kFixed, typeId);
        case 10:
            return new HorseModel(kFixed, typeId);
        case 11:
            return new TrayOrderZaVa(kFixed, typeId);
        case 12:
            return new PigMoneyModel(kFixed, typeId);
        case 13:
            return new Pig2MoneyModel(kFixed, typeId);
        case 14:
            return new ZooGate(kFixed, typeId);
        case 15:
            return new VereDazModel(kFixed, typeId);
        default:
            return nullptr;  // "train": the train gate is a kind of its own
    }
}

BaseNPC* GameWorld::createNpc(int id) {
    // There is one character per id, so a repeated call returns the same one and leaves its
    // position alone. initDockBoat and initTrainGate rely on this.
    auto known = npcs.find(id);
    if (known != npcs.end()) return known->second;
    if (id < 1 || id > 10) return nullptr;
    static const char* const kNames[] = {"Car", "plane", "spin_car", "npc_zava", "train"};
    // Ids 1 to 5 get their name from BaseNPC, and 6 to 10 index the table: 7 gives kNames[1],
    // "plane". The range check above keeps the index valid.
    const std::string name = id <= 5 ? BaseNPC::getNameIdNpcFromId(id) : kNames[id - 6];
    BaseNPC* npc =
        objectPoolMgr
            ? dynamic_cast<BaseNPC*>(objectPoolMgr->getObject(modelCode(ModelKind::Character), name))
            : nullptr;
    if (!npc) {
        switch (id) {
            case 6:
                npc = new Car();
                break;
            case 7:
                npc = new Plane();
                break;
            case 8:
                npc = new SpinCarModel();
                break;
            case 9:
                npc = new ZavaNpcModel();
                break;
            case 10:
                npc = new Train();
                break;
            default:
                npc = new HumanOrderNPC();
                break;
        }
        npc->init(name);
        mapLayer->addChild(npc);
    }
    // Set for new and pooled characters alike, because a pooled one may come back visible. The
    // depth is updated after initPos since it follows from the position.
    if (id <= 5) npc->setVisible(false);
    npc->initPos();
    npc->updateVertexZ();
    npcs[id] = npc;
    return npc;
}

// Listed for updates only; as it goes through appendModel, it takes no tile and blocks nothing.
Model* GameWorld::createButterFly() {
    Model* butterfly = createModel(ModelKind::Butterfly, "butterfly_model");
    if (butterfly) appendModel(butterfly);
    return butterfly;
}

void GameWorld::initStorage(int siloX, int siloY, int wareX, int wareY) {
    const struct {
        ModelKind kind;
        const char* id;
        int x, y;
    } stores[] = {{ModelKind::Silo, "silo", siloX, siloY}, {ModelKind::Warehouse, "wareHouse", wareX, wareY}};
    for (const auto& store : stores) {
        Model* model = createModel(store.kind, store.id);
        if (!model) continue;
        eng::Point tile(static_cast<float>(store.x), static_cast<float>(store.y));
        model->setPosLogic(tile);
        model->setPosition(mapLayer->logicToLocation(tile));
        // A refused store is back in the pool, so its visibility must not be touched. An accepted
        // store keeps its tiles even when it is hidden.
        if (!addModel(model)) continue;
        model->setVisible(ExpansionMgr::shared()->isObjectInMap(tile.x, tile.y, 1));
    }
}

void GameWorld::initMine() {
    Model* model = createModel(ModelKind::Mine, "mine");
    mine = dynamic_cast<Mine*>(model);
    if (!mine) return;
    mine->visibleArrowFirst();
    appendModel(mine);
}

// Can be called again: the dock is made and given its build start only the first time, and later
// calls just check whether the building is done and then bring in the plane, character 7.
void GameWorld::initDockBoat(long buildStart) {
    if (!dock) {
        dock = dynamic_cast<Dock*>(createModel(ModelKind::Dock, "dock_boat"));
        if (!dock) return;
        dock->visibleArrowFirst();
        appendModel(dock);
        dock->initDock(buildStart);
    }
    if (dock->isDoneBuild()) createNpc(7);
}

// Works like initDockBoat, with character 10, the train, once the gate is built.
void GameWorld::initTrainGate(long buildStart) {
    if (!trainGate) {
        trainGate = dynamic_cast<TrainGate*>(createModel(ModelKind::TrainGate, "train"));
        if (!trainGate) return;
        trainGate->visibleArrowFirst();
        appendModel(trainGate);
        trainGate->initDock(buildStart);
    }
    if (trainGate->isDoneBuild()) createNpc(10);
}

void GameWorld::createUfosAndDogCare() {
    // Both objects are placed relative to the temple house, so nothing is made before that is
    // known. They start hidden and take no tile.
    if (!templeHouse) return;
    const eng::Point temple = templeHouse->getPosLogic();
    ufos = dynamic_cast<Ufos*>(createModel(ModelKind::Ufo, "ufos"));
    if (ufos) {
        ufos->setPostionFromLogicPos(eng::Point(temple.x + 2, temple.y));
        ufos->setVisible(false);
        appendModel(ufos);
    }
    dogCare = dynamic_cast<DogCare*>(createModel(ModelKind::DogCare, "dog_care"));
    if (dogCare) {
        dogCare->setPostionFromLogicPos(temple);
        dogCare->setVisible(false);
        appendModel(dogCare);
    }
}

// clean does not reset luckyBox, so the same box is returned after a farm switch. The box is
// hidden when it is made, and showing it is left to the caller.
LuckyBoxModel* GameWorld::getLuckyBox() {
    if (!luckyBox) {
        luckyBox = dynamic_cast<LuckyBoxModel*>(createModel(ModelKind::LuckyBox, "lucky_box"));
        if (!luckyBox) return nullptr;
        luckyBox->setVisible(false);
    }
    // Kept over a farm switch outside the pool; it joins the updated models again here.
    appendModel(luckyBox);
    return luckyBox;
}

GiftBoxVereDaz* GameWorld::getGiftBoxVereDaz() {
    if (!giftBox) {
        // The type id is the lucky box's, but the kind differs, so the pool, which is asked by
        // both, keeps the two apart.
        giftBox = dynamic_cast<GiftBoxVereDaz*>(createModel(ModelKind::GiftBox, "lucky_box"));
        Model* event = getModelByType(ModelKind::Fixed, "tuan_loc");
        if (giftBox && event) {
            const eng::Point at = event->getPosLogic();
            giftBox->setPosLogic(eng::Point(at.x - 1, at.y));
            // The box is drawn a little off its tile: with the event object at (10, 5) it occupies
            // (9, 5) and is drawn at (9.3, 5.3).
            giftBox->setPosition(mapLayer->logicToLocation(eng::Point(at.x - 1 + 0.3f, at.y + 0.3f)));
            addModel(giftBox);
        }
    }
    if (giftBox) {
        giftBox->updateVertexZ();
        // Checked on each call, so the box appears once the player has reached the event level.
        // Without player data the level counts as 0.
        const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
        giftBox->setVisible(level >= VereDazManager::share()->eventLevel);
    }
    return giftBox;
}

// Built by hand because the placeholder kind has no maker. Inside the map its tile is marked with
// its own origin key and not with kPlaceholderOwner, so a tile lookup does find this model.
Model* GameWorld::addModelNone(int x, int y) {
    auto* none = new Model();
    none->init(modelCode(ModelKind::Placeholder), "model_none");
    none->setImage("img_none.png");
    const eng::Point tile(static_cast<float>(x), static_cast<float>(y));
    none->setPosLogic(tile);
    none->setPosition(mapLayer->logicToLocation(tile));
    mapLayer->addChild(none);
    addModel(none);
    return none;
}

void GameWorld::updateTime(float dt) {
    // An object may leave the array during the pass: index against the current size.
    for (size_t i = 0; i < models.size(); ++i) models[i]->updateTime(dt);
    for (auto& entry : npcs) {
        // Depth depends on position, so it is renewed only for characters on the move.
        if (entry.second->isMoving()) entry.second->updateVertexZ();
        entry.second->updateMotion(dt);
    }
    mapLayer->updateTime(dt);
}

void GameWorld::clean() {
    placedPurchases.clear();
    pets.clear();
    std::vector<eng::RefPtr<Model>> leaving;
    // The list is emptied before the loop. Should a model's clean or the pool call back into
    // removeModel, it finds no member and returns, and the loop's vector is not disturbed.
    leaving.swap(models);
    members.clear();
    for (eng::RefPtr<Model>& held : leaving) {
        Model* model = held;
        model->clean();
        // The lucky box stays with the world, hidden, so the pool cannot hand it to another caller.
        if (model == luckyBox) {
            model->setVisible(false);
        } else if (objectPoolMgr) {
            objectPoolMgr->addObject(model);
        }
        // Releases the world's reference as soon as the pool has had the chance to take the model.
        held = nullptr;
    }
    for (auto& entry : npcs) {
        entry.second->clean();
        if (objectPoolMgr) objectPoolMgr->addObject(entry.second);
    }
    if (controlModel) controlModel->setVisible(false);
    controlModel = nullptr;
    if (focusModel) focusModel->setVisible(false);
    focusModel = nullptr;
    tiles.clear();
    floorTiles.clear();
    // Emptying the tables is a change of occupancy too, so whoever compares revisions sees that an
    // earlier result is out of date.
    occupancyRevision = nextOccupancyRevision();
    origins.clear();
    floorOrigins.clear();
    fields.clear();
    coops.clear();
    fruitTrees.clear();
    machines.clear();
    notifyModels.clear();
    petHouses.clear();
    npcs.clear();
    boats.clear();
    orderTable = nullptr;
    roadShop = nullptr;
    mine = nullptr;
    dock = nullptr;
    trainGate = nullptr;
    giftBox = nullptr;
    ufos = nullptr;
    dogCare = nullptr;
    mapLayer->clear();
}

// --- Replies ---

void GameWorld::processPlaceObjCmd(ReceivePlaceObject* reply) {
    if (!reply) return;
    const eng::Point tile(static_cast<float>(reply->x), static_cast<float>(reply->y));
    Model* model = getModelByPosLogic(tile, false);
    // An object that has its id already is not the one just placed. With a known object standing
    // on a new floor piece, the reply therefore passes over the object and gives the id to the
    // floor below.
    if (model && !model->hadAutoId()) {
        model->setAutoId(reply->autoId);
        HoneyObjectMgr::shared()->processPlaceObj(model);
        return;
    }
    Model* floor = getModelByPosLogic(tile, true);
    if (floor && !floor->hadAutoId()) floor->setAutoId(reply->autoId);
}

void GameWorld::processPlaceAnimal(ReceivePutNewAnimalInCoop* reply) {
    if (!reply) return;
    Model* model =
        getModelByPosLogic(eng::Point(static_cast<float>(reply->x), static_cast<float>(reply->y)), false);
    // The tile names the house, and the house settles which of its animals or pets gets the id.
    if (auto* coop = dynamic_cast<Coop*>(model)) {
        coop->setAutoIdAnimal(reply->autoId);
    } else if (auto* house = dynamic_cast<PetCoop*>(model)) {
        house->setAutoIdPet(reply->autoId);
    }
}

void GameWorld::processPutFood(int x, int y) {
    // When the object on the tile has gone or is of another class, the cast gives null and the
    // reply is dropped. The handlers below treat their tiles the same way.
    auto* house = dynamic_cast<PetCoop*>(getModelByPosLogic(eng::Point(x, y), false));
    if (house) house->processPutFood();
}

void GameWorld::processPutFoodRefused(int x, int y) {
    auto* house = dynamic_cast<PetCoop*>(getModelByPosLogic(eng::Point(x, y), false));
    if (house) house->processPutFoodRefused();
}

// This refusal names no tile, so it goes to the waiting house with the lowest request order: of
// two houses waiting with orders 4 and 7, the one with 4 is told. Without a waiting house nothing
// happens.
void GameWorld::processPutFoodRefused() {
    PetCoop* oldest = nullptr;
    for (Model* model : petHouses) {
        auto* house = dynamic_cast<PetCoop*>(model);
        if (house && house->isWaitingFood() &&
            (!oldest || house->getFoodRequestOrder() < oldest->getFoodRequestOrder()))
            oldest = house;
    }
    if (oldest) oldest->processPutFoodRefused();
}

void GameWorld::processSpeedUpBuildingMachine(int x, int y) {
    auto* machine = dynamic_cast<Machine*>(getModelByPosLogic(eng::Point(x, y), false));
    if (machine) machine->processSpeedUpBuilding();
}

void GameWorld::processBuiltMachineFinish(int x, int y) {
    auto* machine = dynamic_cast<Machine*>(getModelByPosLogic(eng::Point(x, y), false));
    if (machine) machine->processDoneBuild();
}

void GameWorld::processGroupFruit(int x, int y, int id, const std::vector<FruitGroup>& groups) {
    auto* tree = dynamic_cast<FruitTree*>(getModelByPosLogic(eng::Point(x, y), false));
    if (!tree) return;
    // Overwrites an id the tree already has, unlike processPlaceObjCmd, which only fills a missing
    // one.
    tree->setAutoId(id);
    tree->setListFruitGroup(groups);
}

// --- Queries ---

Model* GameWorld::getModelByType(ModelKind kind, const std::string& typeId) const {
    for (Model* model : models) {
        if (model->getKind() == kind && model->getTypeId() == typeId) return model;
    }
    return nullptr;
}

std::vector<Model*> GameWorld::getListModelByType(ModelKind kind, const std::string& typeId) const {
    std::vector<Model*> found;
    for (Model* model : models) {
        if (model->getKind() == kind && model->getTypeId() == typeId) found.push_back(model);
    }
    return found;
}

eng::Point GameWorld::getPosModelByType(ModelKind kind, const std::string& typeId) const {
    Model* model = getModelByType(kind, typeId);
    // (-1, -1) stands for "no such model" and must not be taken for a tile.
    return model ? model->getPosLogic() : eng::Point(-1, -1);
}

int GameWorld::getNumModelByType(ModelKind kind, std::string typeId) {
    // Animals and pets are counted through their houses, and bees through their manager, so the
    // pass over models below is not used for them.
    if (kind == ModelKind::Animal || kind == ModelKind::Pet) return getNumPetByType(kind, typeId);
    if (kind == ModelKind::Bee) return HoneyObjectMgr::shared()->getNumTotalBees();
    int count = 0;
    for (Model* model : models) {
        // Fields are counted whatever their type id, because that id is the crop and changes with
        // it.
        if (model->getKind() == kind && (kind == ModelKind::Field || model->getTypeId() == typeId)) ++count;
    }
    return count;
}

int GameWorld::getNumPetByType(ModelKind kind, std::string typeId) {
    int count = 0;
    for (Model* model : models) {
        if (kind == ModelKind::Animal && model->getKind() == ModelKind::Coop) {
            auto* coop = dynamic_cast<Coop*>(model);
            // A coop that accepts the type adds all its animals: two such coops holding 3 and 4
            // give 7. Pet houses are asked for the given pet instead, as one house may hold
            // several types.
            if (coop && coop->canContainTypePet(typeId)) count += coop->getcurrentPet();
        } else if (kind == ModelKind::Pet && model->getKind() == ModelKind::PetHouse) {
            if (auto* house = dynamic_cast<PetCoop*>(model)) count += house->getNumPetById(typeId);
        }
    }
    return count;
}

bool GameWorld::hasCropInMap(std::string cropId) {
    for (Model* field : fields) {
        if (field->getKind() == ModelKind::Field && field->getTypeId() == cropId) return true;
    }
    return false;
}

// The type id is that of the house, not of a pet in it. The first house in order of adding that
// can be fed is returned.
Model* GameWorld::getPetCoopCanFeed(const std::string& typeId) const {
    for (Model* model : petHouses) {
        auto* house = dynamic_cast<PetCoop*>(model);
        if (house && house->getTypeId() == typeId && house->canFeed()) return house;
    }
    return nullptr;
}

FishingModel* GameWorld::getFishModelByIndex(int index) const {
    auto it = boats.find(index);
    return it == boats.end() ? nullptr : it->second;
}

// Boats are tried by ascending number, so where two overlap the lower number gets the touch.
FishingModel* GameWorld::onTouchBeginFishingModel(eng::Touch* touch) const {
    for (const auto& entry : boats) {
        if (entry.second->isTouched(touch)) return entry.second;
    }
    return nullptr;
}

void GameWorld::showAnimal() {
    for (Model* model : models) {
        auto* animal = dynamic_cast<EventAnimal*>(model);
        if (!animal || animal->getKind() != ModelKind::EventAnimal) continue;
        animal->setVisible(true);
        animal->doActionEmerge();
    }
}

void GameWorld::hideAnimal() {
    for (Model* model : models) {
        if (model->getKind() == ModelKind::EventAnimal) model->setVisible(false);
    }
}

eng::Point GameWorld::randPosFar(const eng::Point& p) const {
    return p + eng::Point(randomBetween(2, 4), randomBetween(2, 4));
}

eng::Point GameWorld::randPosNear(const eng::Point& p, bool check) const {
    const eng::Point r = randPosFar(p);
    if (!check) return r;
    auto it = tiles.find(getKey(r));
    // A tile without an entry and a tile with only a placeholder both count as free to stand on.
    if (it == tiles.end() || it->second == kPlaceholderOwner) return r;
    for (int i = 2; i <= 5; ++i) {
        for (int j = 2; j <= 5; ++j) {
            // Here only a tile marked as placeholder is accepted. Offsets are tried from (2, 2),
            // (2, 3) upward, and the first match wins.
            auto near = tiles.find(getKey(p + eng::Point(i, j)));
            if (near != tiles.end() && near->second == kPlaceholderOwner) return p + eng::Point(i, j);
        }
    }
    // The last resort stays close to p and is not checked, so the result may be a taken tile.
    return p + eng::Point(randomBetween(0, 2), randomBetween(0, 2));
}

eng::Point GameWorld::getPosCellEmpty() const {
    const eng::Size size = mapLayer->getMapSize();
    const eng::Point r(randomBetween(0, static_cast<int>(size.width)),
                       randomBetween(0, static_cast<int>(size.height)));
    // A random tile is tried first, then its eight neighbours. Placeholder tiles count as empty,
    // since the lookup returns no model for them. If all nine are taken, the fixed tile (16, 24)
    // is returned without a check.
    if (!getModelByPosLogic(r, false)) return r;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if ((i != 0 || j != 0) && !getModelByPosLogic(r + eng::Point(i, j), false))
                return r + eng::Point(i, j);
        }
    }
    return eng::Point(16, 24);
}

// An animal can only go where a coop stands, and the coop has the last word. The text is shown
// only when there is no coop on the tile; a refusal by the coop itself returns false without a
// text from here.
bool GameWorld::canPlaceAnimal(Animal* animal) {
    if (!animal) return false;
    auto it = tiles.find(getKey(animal->getPosLogic()));
    if (it != tiles.end() && it->second != kPlaceholderOwner) {
        if (auto* coop = dynamic_cast<Coop*>(getModelByPosLogic(animal->getPosLogic(), false))) {
            return coop->canAddAnimal(animal);
        }
    }
    floatText("Text_can_not_place", animal->getPosLogic());
    return false;
}

// Looks the coop up again and does not depend on an earlier canPlaceAnimal. On false the animal
// has not been taken in.
bool GameWorld::addAnimal(Animal* animal) {
    if (!animal) return false;
    auto it = tiles.find(getKey(animal->getPosLogic()));
    if (it != tiles.end() && it->second != kPlaceholderOwner) {
        if (auto* coop = dynamic_cast<Coop*>(getModelByPosLogic(animal->getPosLogic(), false))) {
            return coop->addAnimal(animal);
        }
    }
    floatText("Text_can_not_place", animal->getPosLogic());
    return false;
}

bool GameWorld::canPlaceBee(BeeModel* bee) {
    if (!bee) return false;
    // The manager decides about bees, so the tile tables are not consulted; the bee's tile only
    // places the text.
    if (HoneyObjectMgr::shared()->canAddBeeModel(bee)) return true;
    floatText("Text_can_not_place", bee->getPosLogic());
    return false;
}

bool GameWorld::addBee(BeeModel* bee) {
    if (!bee) return false;
    if (HoneyObjectMgr::shared()->addBeeModel(bee)) return true;
    floatText("Text_can_not_place", bee->getPosLogic());
    return false;
}

bool GameWorld::canPlacePet(Pet* pet) {
    if (!pet) return false;
    const eng::Point tile = pet->getPosLogic();
    // Dropped on an object, the pet can only go into that very object, which must be a pet house
    // with room. Only a pet dropped on empty ground may go to any house that takes its type. The
    // two cases also pass a different second argument to canAddPet.
    if (Model* owner = getModelByPosLogic(tile, false)) {
        if (auto* house = dynamic_cast<PetCoop*>(owner)) return house->canAddPet(pet->getTypeId(), true);
        floatText("Text_can_not_place", tile);
        return false;
    }
    for (Model* model : models) {
        auto* house = dynamic_cast<PetCoop*>(model);
        if (house && house->canAddPet(pet->getTypeId(), false)) return true;
    }
    floatText("text_not_place_pet_not_house", tile);
    return false;
}

// The house under the pet comes first, then the first one in order of adding that has room. A tile
// held by some other object does not stop the search here; that refusal is made in canPlacePet
// alone. On false no house has taken the pet.
bool GameWorld::addPet(Pet* pet) {
    if (!pet) return false;
    if (auto* house = dynamic_cast<PetCoop*>(getModelByPosLogic(pet->getPosLogic(), false)))
        return house->addPet(pet);
    for (Model* model : models) {
        auto* house = dynamic_cast<PetCoop*>(model);
        if (house && model->getKind() == ModelKind::PetHouse && house->canAddPet(pet->getTypeId(), false))
            return house->addPet(pet);
    }
    return false;
}
