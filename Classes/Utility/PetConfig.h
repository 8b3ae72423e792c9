/*
 * Tells where a pet lives, which armature it shows in each state and what its harvest figures are,
 * through one shared instance made on first use.
 */
#pragma once
// Queries over the pet table and the pets' animation table.
#include <string>
#include <vector>

#include "SingletonBase.h"
class PetConfig : public SingletonBase {
  public:
    static PetConfig* share();
    void init() {}
    void destroy() override;

    std::string getHouseOfPet(const std::string& petId) const;
    std::vector<std::string> getListPetOfHouse(const std::string& houseId) const;
    std::string getArmatureNameSleep(const std::string& petId) const;
    std::string getArmatureNameRun(const std::string& petId) const;
    std::string getArmatureNameEat(const std::string& petId) const;
    // One of the cell's names separated by ";", picked at random.
    std::string getArmatureNameWalk(const std::string& petId, bool hungry) const;
    std::string getArmatureNameIdle(const std::string& petId, bool hungry) const;
    int getTimeHarvest(const std::string& petId) const;
    int getExpHarvest(const std::string& petId) const;

    // Null until the first share() and again after destroy().
    static PetConfig* _petConfig;

  private:
    // Text of one column in the pet's animation row; empty while config is absent.
    std::string moving(const std::string& petId, const char* column) const;
    // Reads the cell through moving() and chooses among its names.
    std::string pickOne(const std::string& petId, const char* column) const;
};
