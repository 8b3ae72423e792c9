#pragma once
// A forest item to clear. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class Forest : public Model {
  public:
    // A new forest item of that kind, or none.
    static Forest* create(int typeCode, const std::string& typeId);
    // The item's still state once it is on the map.
    void idle();
};
