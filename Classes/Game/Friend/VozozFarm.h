#pragma once
// The built-in neighbour farm (user id 1). Its farm is not fetched from the server: a visit builds it
// on the map from the layout file the game ships, with ripe fields, animals in their coops, machines,
// decorations, a fruit tree, forest pieces and a pet house with its pet. Nothing of it is sent.
#include <map>
#include <string>
#include <vector>

#include "Game/EditMap.h"

class Model;

class VozozFarm {
  public:
    static constexpr const char* kLayoutFile = "common/config/vozozMap.json";

    static VozozFarm* share();

    // Reads the layout file; runs once, on first use.
    void init();
    // Replaces the layout by the one in the JSON text; a text that is no layout leaves it empty.
    void readLayout(const std::string& json);
    // Builds the neighbour farm and completes the load like a loaded friend farm.
    void visit();
    void loadData();

    const std::map<int, std::vector<itemMap>>& getModels() const { return models; }

  private:
    VozozFarm() = default;

    void initField(const itemMap& record, int index);
    void initCoop(const itemMap& record, int index);
    void initMachine(const itemMap& record, int index);
    void initDeco(const itemMap& record, int index);
    void initFruitTree(const itemMap& record, int index);
    void initItemMap(const itemMap& record, int index);
    void initPetHouse(const itemMap& record, int index);
    void initPet(const itemMap& record, int index);
    void initAnimal(const itemMap& record, int index);

    std::map<int, std::vector<itemMap>> models;
    std::vector<std::string> landOpen;
};
