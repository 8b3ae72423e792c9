#pragma once
// The weekly-event gift box. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class GiftBoxVereDaz : public Model {
  public:
};
