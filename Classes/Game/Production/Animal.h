#pragma once
// A farm animal in its coop. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/NPCAction.h"

class Animal : public NPCAction {
  public:
    void hungry();
    void idle();
};
