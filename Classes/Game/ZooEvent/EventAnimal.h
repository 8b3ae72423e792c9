#pragma once
// The zoo-event animal. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class EventAnimal : public Model {
  public:
    void doActionEmerge();
};
