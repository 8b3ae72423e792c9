#pragma once
// A pet living in its pet house. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class Pet : public Model {
  public:
};
