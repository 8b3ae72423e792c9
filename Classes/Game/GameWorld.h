#pragma once
// The farm on screen: its map objects and their counts.
#include <string>

class MapLayer;
class OrderTable;

class GameWorld {
  public:
    // Per-frame update of every model, character and the map layer.
    void updateTime(float dt);
    // Has no effect.
    void startCreateNPC();

    // Map objects of that model type whose type id is `typeId` (fields: every field).
    int getNumModelByType(int modelType, std::string typeId);
    // Animals of kind `id` in coops (type 1), pets of kind `id` in pet houses (type 24).
    int getNumPetByType(int type, std::string id);
    // Whether some field of the map grows that crop now.
    bool hasCropInMap(std::string cropId);
    // The order board placed on the map, or none.
    OrderTable* getOrderTable();
    // The farm map on screen layer 0, or none before the world made it.
    MapLayer* getMapLayer() const { return mapLayer; }

    MapLayer* mapLayer = nullptr;
};
