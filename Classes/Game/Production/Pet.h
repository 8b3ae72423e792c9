#pragma once
// A pet living in its pet house. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class Pet : public Model {
  public:
    // Puts the pet on a random free spot of its house.
    void setPosRandAddCoop();
    void setHarvestTime(long long time) { harvestTime = time; }
    long long getHarvestTime() const { return harvestTime; }
    void setIsFeed(char fed) { isFeed = fed; }
    char getIsFeed() const { return isFeed; }
    // The state the loaded data gives: a fed pet with no harvest time sleeps.
    void refreshStateInit();

  protected:
    long long harvestTime = 0;
    char isFeed = 0;
};
