#pragma once
// A fruit tree with its fruit groups. The feature adds its own behaviour; until then it has the base
// behaviour.
#include <vector>

#include "Game/NPCAction.h"

struct FruitGroup;

class FruitTree : public NPCAction {
  public:
    void setListFruitGroup(const std::vector<FruitGroup*>& groups);
    void initFruitGrow(float startTime, int stage);
    void setHasRevive(bool revived);
};
