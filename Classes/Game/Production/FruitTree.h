#pragma once
// A fruit tree with its fruit groups. The feature adds its own behaviour; until then it has the base
// behaviour.
#include <string>
#include <vector>

#include "Game/NPCAction.h"

struct FruitGroup;

class FruitTree : public NPCAction {
  public:
    void setListFruitGroup(const std::vector<FruitGroup*>& groups);
    // The start is whole game-clock seconds, negative when the crop is ripe.
    void initFruitGrow(long long startTime, int stage);
    void setHasRevive(bool revived);
    // The item cutting the dead tree takes, as the farm-load record gives it.
    void setCutItem(const std::string& itemId) { cutItem = itemId; }
    const std::string& getCutItem() const { return cutItem; }

  protected:
    std::string cutItem;
};
