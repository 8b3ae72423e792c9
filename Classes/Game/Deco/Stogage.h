#pragma once
// The silo (9, "silo") or the warehouse (10, "wareHouse"): the animation named by its type id on a 2 x 2
// or 3 x 3 area. A tap plays "selected" and opens the storage screen in the building's mode. Unlike the
// other buildings the storages can be held and moved.
#include <string>

#include "Game/Model.h"

class Stogage : public Model {
  public:
    Stogage(int typeCode, const std::string& typeId);
    void doSelected(eng::Touch* touch) override;
    bool isWareHouse() const { return getTypeId() == "wareHouse"; }
};
