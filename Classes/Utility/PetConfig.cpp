/*
 * Answers questions about a pet by looking its id up in the tables that config holds at the moment
 * of the call; nothing is cached here. House and harvest values come from the pet table through
 * petRow(), and armature names from the animation table through moving(). Walk and idle names go
 * one step further, through pickOne(), because their cells may list several names.
 */
#include "Utility/PetConfig.h"

#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/Utility.h"

PetConfig* PetConfig::_petConfig = nullptr;

PetConfig* PetConfig::share() {
    if (!_petConfig) {
        _petConfig = new PetConfig();
        _petConfig->init();
        _petConfig->autoDestroy();
    }
    return _petConfig;
}

void PetConfig::destroy() {
    // Pointers got from share() earlier dangle after this; clearing the field lets the next
    // share() build a new instance.
    delete _petConfig;
    _petConfig = nullptr;
}

namespace {
const ConfigRow* petRow(const std::string& petId) {
    return config ? findRow(config->getPetTable(), petId) : nullptr;
}
}  // namespace

std::string PetConfig::getHouseOfPet(const std::string& petId) const {
    return cellText(petRow(petId), "pet_house");
}

// Scans the whole pet table on each call and gives the ids in table order; a house that no pet
// names gives an empty list.
std::vector<std::string> PetConfig::getListPetOfHouse(const std::string& houseId) const {
    std::vector<std::string> pets;
    if (!config) return pets;
    for (const auto& [id, row] : config->getPetTable()) {
        if (cellText(&row, "pet_house") == houseId) pets.push_back(id);
    }
    return pets;
}

std::string PetConfig::moving(const std::string& petId, const char* column) const {
    return config ? cellText(findRow(config->getStatusPetMovingTable(), petId), column) : std::string();
}

std::string PetConfig::getArmatureNameSleep(const std::string& petId) const {
    return moving(petId, "sleep");
}
std::string PetConfig::getArmatureNameRun(const std::string& petId) const {
    return moving(petId, "run");
}
std::string PetConfig::getArmatureNameEat(const std::string& petId) const {
    return moving(petId, "eat");
}

std::string PetConfig::pickOne(const std::string& petId, const char* column) const {
    // A cell such as "a;b" yields two candidates, and each call draws anew, so two calls for the
    // same pet may differ. A cell that does not split is returned whole.
    std::string cell = moving(petId, column);
    std::vector<std::string> names;
    if (!CStringUtils::split(cell, ';', names) || names.empty()) return cell;
    // Without utility there is no random source, and the first name is taken.
    int pick = utility ? utility->randomBetween(0, static_cast<int>(names.size())) : 0;
    return names[pick];
}

std::string PetConfig::getArmatureNameWalk(const std::string& petId, bool hungry) const {
    return pickOne(petId, hungry ? "walk_hungry" : "walk");
}

std::string PetConfig::getArmatureNameIdle(const std::string& petId, bool hungry) const {
    return pickOne(petId, hungry ? "idle_hungry" : "idle");
}

int PetConfig::getTimeHarvest(const std::string& petId) const {
    return cellInt(petRow(petId), "time");
}
int PetConfig::getExpHarvest(const std::string& petId) const {
    return cellInt(petRow(petId), "harvestExp");
}
