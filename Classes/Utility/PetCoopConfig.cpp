/*
 * Finds a pet house's row by its id and reads capacity, food type or footprint from it, through
 * one shared instance. Nothing is cached, so an answer follows the table config holds at the time.
 */
#include "Utility/PetCoopConfig.h"

#include "Utility/Config.h"

PetCoopConfig* PetCoopConfig::_petCoopConfig = nullptr;

PetCoopConfig* PetCoopConfig::share() {
    if (!_petCoopConfig) {
        _petCoopConfig = new PetCoopConfig();
        _petCoopConfig->init();
        _petCoopConfig->autoDestroy();
    }
    return _petCoopConfig;
}

void PetCoopConfig::destroy() {
    delete _petCoopConfig;
    _petCoopConfig = nullptr;
}

namespace {
const ConfigRow* houseRow(const std::string& houseId) {
    return config ? findRow(config->getPetHouseTable(), houseId) : nullptr;
}
}  // namespace

int PetCoopConfig::getMaxPet(const std::string& houseId) const {
    return cellInt(houseRow(houseId), "capacity");
}

std::string PetCoopConfig::getFoodType(const std::string& houseId) const {
    return cellText(houseRow(houseId), "foodType");
}

eng::Size PetCoopConfig::getArea(const std::string& houseId) const {
    // One lookup serves both sides, so width and height come from the same row.
    const ConfigRow* row = houseRow(houseId);
    return eng::Size(static_cast<float>(cellInt(row, "width")), static_cast<float>(cellInt(row, "height")));
}
