#pragma once
// Queries over the pet-house table.
#include <string>

#include "SingletonBase.h"
#include "engine/base/Size.h"
class PetCoopConfig : public SingletonBase {
  public:
    static PetCoopConfig* share();
    void init() {}
    void destroy() override;

    // Pets per house; 0 for an unknown house, which then takes no pet.
    int getMaxPet(const std::string& houseId) const;
    std::string getFoodType(const std::string& houseId) const;
    // Footprint in tiles (width, height); (0, 0) for an unknown house.
    eng::Size getArea(const std::string& houseId) const;

    static PetCoopConfig* _petCoopConfig;
};
