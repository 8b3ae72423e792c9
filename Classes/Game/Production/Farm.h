#pragma once
// A field with its crop. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/NPCAction.h"

class Farm : public NPCAction {
  public:
    void setImageFarm();
};
