#pragma once
// The single world of the farm on screen: the factory of every map object, the tile occupancy and the
// origins of the objects, the lists the features read, the held and focus objects, the walking
// characters, and the reports of moves and placements to the server. Every farm shown is loaded into
// the same world after the previous one was emptied into the object pool (`clean`).
//
// Placing an object: `createModel(kind, typeId)` gives an object that is a child of the map layer;
// the caller sets its logic tile (and area), its node position, its rotation and server id, then
// `addModel`. `addModel` refuses (and pools) an object whose footprint leaves the map, so records
// from the server cannot corrupt the occupancy.
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "Game/Shop/PlacedPurchases.h"
#include "Utility/ModelKind.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

namespace eng {
class Touch;
}

class Animal;
class BaseNPC;
class Dock;
class DogCare;
class FishingModel;
class GiftBoxVereDaz;
class Layer;
class LuckyBoxModel;
class MapLayer;
class Mine;
class BeeModel;
class Model;
class OrderTable;
class Pet;
class ReceivePlaceObject;
class ReceivePutNewAnimalInCoop;
class ReceiveGetGroupFruitData;
class TrainGate;
class Ufos;
struct FruitGroup;

class GameWorld {
  public:
    // Owner of the tiles the map layout reserves before the farm's objects arrive.
    static constexpr int kPlaceholderOwner = -9999;
    // `addObjToMapTitle` owner argument meaning "the object's own origin key".
    static constexpr int kOwnOrigin = -100;
    // Logic tiles run from -16 to 31 on both axes.
    static constexpr int kMinTile = -16;
    static constexpr int kMaxTile = 32;

    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The session's world, or none before the game objects exist.
    static GameWorld* current();

    // --- Grid and occupancy ---
    int getKey(const eng::Point& tile) const;
    eng::Point getPosByKey(int key) const;
    // Whether every tile of the footprint lies in the map and the area is a sane tile count.
    static bool isAreaInMap(const eng::Point& origin, const eng::Size& area);
    void addObjToMapTitle(const eng::Size& area, const eng::Point& origin, bool floor, int owner);
    void removeObjMapTitle(const eng::Size& area, const eng::Point& origin, bool floor);
    void pushObjToMapTitle(Model* model);
    void popObjFromMapTile(Model* model);
    Model* getModelByPosLogic(const eng::Point& tile, bool floor) const;
    bool hasObjectInPos(int x, int y, bool floor) const;
    // Whether the tile has an owner in that occupancy, a placeholder included.
    bool isTileTaken(const eng::Point& tile, bool floor) const;
    // Whether no tile of the footprint has an owner in that occupancy (tiles off the map count as free:
    // `isAreaInMap` tells those).
    bool isAreaFree(const eng::Point& origin, const eng::Size& area, bool floor) const;
    bool canMovingOverPos(const eng::Point& tile, bool floor) const;
    std::vector<std::vector<int>> initMapToDoAStar() const;
    // Changes whenever a tile is occupied or freed; no two states of any world share a value.
    unsigned long long getOccupancyRevision() const { return occupancyRevision; }

    // --- Placement ---
    bool canPlace(const eng::Point& origin, const eng::Size& area, bool floor, int ownKey) const;
    bool canMoveModelToPos(Model* model) const;
    bool addModel(Model* model);
    // Takes the object out of the world (every list and reference) into the pool.
    void removeModel(Model* model);

    // --- Holding, moving and rotating ---
    void holdModel(Model* model);
    void moveModel(const eng::Point& unused, Model* model);
    void cancelMove(Model* model);
    bool canRotate(Model* model) const;
    bool rotateModel(Model* model, bool flag);
    void processRotateModel(Model* model, bool flag);
    void setCurControlModel(Model* model) { controlModel = model; }
    Model* getCurControlModel() const { return controlModel; }
    void setCurForcusModel(Model* model) { focusModel = model; }
    Model* getCurForcusModel() const { return focusModel; }
    // Sends command 9001 for a bought object dropped on the map.
    void sendPlaceObject(Model* model, bool payWithRuby);
    // Sends command 3003 for a bought animal dropped into a coop.
    void sendPutAnimalIntoCoop(const std::string& animalTypeId, int coopAutoId, bool payWithRuby);

    // --- Factory and fixed objects ---
    Model* createModel(ModelKind kind, const std::string& typeId);
    // A type code from outside (server records, the map layout, the tables): none for a number that
    // names no kind, as for a kind the factory does not build.
    Model* createModelFromCode(int typeCode, const std::string& typeId);
    Model* createFixedObject(const std::string& typeId);
    BaseNPC* createNpc(int id);
    BaseNPC* getNpcById(int id) { return createNpc(id); }
    Model* createEventAnimal(const std::string&) { return nullptr; }
    Model* createButterFly();
    void startCreateNPC() {}
    // The silo and the warehouse at the tiles of the storage-position reply (9007).
    void initStorage(int siloX, int siloY, int wareX, int wareY);
    void initMine();
    // The dock once, with the build start of the order-boat reply (6001); the plane once it is built.
    void initDockBoat(long buildStart);
    // The train gate once, with the build start of the mine-map reply; the train once it is built.
    void initTrainGate(long buildStart);
    void createUfosAndDogCare();
    LuckyBoxModel* getLuckyBox();
    GiftBoxVereDaz* getGiftBoxVereDaz();
    Model* addModelNone(int x, int y);
    void updateTime(float dt);
    void clean();

    // The shop's purchases placed on this map that wait for the server's answer.
    PlacedPurchases& getPlacedPurchases() { return placedPurchases; }

    // --- Replies ---
    void processPlaceObjCmd(ReceivePlaceObject* reply);
    void processPlaceAnimal(ReceivePutNewAnimalInCoop* reply);
    void processPutFood(int x, int y);
    void processPutFoodRefused(int x, int y);
    // A refusal that came without its position: the pet house that asked first and waits still.
    void processPutFoodRefused();
    void processSpeedUpBuildingMachine(int x, int y);
    void processBuiltMachineFinish(int x, int y);
    void processGroupFruit(int x, int y, int id, const std::vector<FruitGroup>& groups);

    // --- Queries ---
    Model* getModelByType(ModelKind kind, const std::string& typeId) const;
    std::vector<Model*> getListModelByType(ModelKind kind, const std::string& typeId) const;
    eng::Point getPosModelByType(ModelKind kind, const std::string& typeId) const;
    int getNumModelByType(ModelKind kind, std::string typeId);
    int getNumPetByType(ModelKind kind, std::string typeId);
    bool hasCropInMap(std::string cropId);
    Model* getPetCoopCanFeed(const std::string& typeId) const;
    FishingModel* getFishModelByIndex(int index) const;
    FishingModel* onTouchBeginFishingModel(eng::Touch* touch) const;
    void showAnimal();
    void hideAnimal();
    eng::Point randPosFar(const eng::Point& p) const;
    eng::Point randPosNear(const eng::Point& p, bool check) const;
    eng::Point getPosCellEmpty() const;
    bool canPlaceAnimal(Animal* animal);
    bool addAnimal(Animal* animal);
    bool canPlacePet(Pet* pet);
    bool addPet(Pet* pet);
    // Whether a beehive tree takes the bee (and hands it to it); a refusal floats "Text_can_not_place".
    bool canPlaceBee(BeeModel* bee);
    bool addBee(BeeModel* bee);

    // --- References and lists ---
    MapLayer* getMapLayer() const { return mapLayer.get(); }
    Layer* getOverlayLayer() const { return overlayLayer.get(); }
    OrderTable* getOrderTable() const { return orderTable; }
    Model* getRoadShopModel() const { return roadShop; }
    Model* getTempleHouse() const { return templeHouse; }
    Model* getMailBox() const { return mailBox; }
    Mine* getMine() const { return mine; }
    Dock* getDock() const { return dock; }
    TrainGate* getTrainGate() const { return trainGate; }
    Ufos* getUfos() const { return ufos; }
    DogCare* getDogCare() const { return dogCare; }
    // The lucky box and gift box as they are, without creating them.
    LuckyBoxModel* peekLuckyBox() const { return luckyBox; }
    GiftBoxVereDaz* peekGiftBoxVereDaz() const { return giftBox; }
    const std::vector<eng::RefPtr<Model>>& getModels() const { return models; }
    const std::map<int, BaseNPC*>& getNpcs() const { return npcs; }
    const std::map<int, FishingModel*>& getFishingModels() const { return boats; }
    const std::map<int, int>& getOccupancy(bool floor) const { return floor ? floorTiles : tiles; }
    const std::map<int, Model*>& getOrigins(bool floor) const { return floor ? floorOrigins : origins; }
    const std::vector<Model*>& getNotifyModels() const { return notifyModels; }
    std::vector<Model*>& getPets() { return pets; }
    const std::vector<Model*>& getPetHouses() const { return petHouses; }
    const std::vector<Model*>& getFields() const { return fields; }
    const std::vector<Model*>& getCoops() const { return coops; }
    const std::vector<Model*>& getFruitTrees() const { return fruitTrees; }
    const std::vector<Model*>& getMachines() const { return machines; }
    // Set by the farm loader while the layout is placed.
    void setOrderTable(OrderTable* value) { orderTable = value; }
    void setRoadShopModel(Model* value) { roadShop = value; }
    void setTempleHouse(Model* value) { templeHouse = value; }
    void setNewspaper(Model* value) { newspaper = value; }
    void setMailBox(Model* value) { mailBox = value; }
    void setSmallReindeer(Model* value) { smallReindeer = value; }
    void setBigReindeer(Model* value) { bigReindeer = value; }
    void setHorse(Model* value) { horse = value; }

  private:
    std::map<int, int>& occupancy(bool floor) { return floor ? floorTiles : tiles; }
    std::map<int, Model*>& originMap(bool floor) { return floor ? floorOrigins : origins; }
    // Registers the object's origin and tiles at its current logic tile.
    void registerAgain(Model* model);
    void appendModel(Model* model);
    // Forgets every list entry and reference to the object.
    void forget(Model* model);
    void floatText(const char* key, const eng::Point& tile) const;
    static bool isNotifyKind(Model* model);
    static unsigned long long nextOccupancyRevision();

    Model* controlModel = nullptr;
    PlacedPurchases placedPurchases;
    std::map<int, int> tiles;
    std::map<int, int> floorTiles;
    unsigned long long occupancyRevision = nextOccupancyRevision();
    std::vector<eng::RefPtr<Model>> models;
    // The objects of `models`, for a membership test that does not scan the list: a farm's records
    // are added one by one.
    std::unordered_set<const Model*> members;
    std::map<int, Model*> origins;
    std::map<int, Model*> floorOrigins;
    std::map<int, BaseNPC*> npcs;
    std::vector<Model*> notifyModels;
    OrderTable* orderTable = nullptr;
    Model* roadShop = nullptr;
    Model* templeHouse = nullptr;
    Model* newspaper = nullptr;
    Model* mailBox = nullptr;
    Model* smallReindeer = nullptr;
    Model* bigReindeer = nullptr;
    Model* horse = nullptr;
    std::vector<Model*> pets;
    std::vector<Model*> petHouses;
    Mine* mine = nullptr;
    Dock* dock = nullptr;
    TrainGate* trainGate = nullptr;
    LuckyBoxModel* luckyBox = nullptr;
    GiftBoxVereDaz* giftBox = nullptr;
    std::map<int, FishingModel*> boats;
    DogCare* dogCare = nullptr;
    Ufos* ufos = nullptr;
    std::vector<Model*> fields;
    std::vector<Model*> coops;
    std::vector<Model*> fruitTrees;
    std::vector<Model*> machines;
    Model* focusModel = nullptr;
    Layer* screenLayer = nullptr;
    std::map<std::string, int> fixedNames;
    eng::RefPtr<MapLayer> mapLayer;
    eng::RefPtr<Layer> overlayLayer;
};
