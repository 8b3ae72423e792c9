#pragma once
// The zoo-event animal. The feature adds its own behaviour; until then it has the base behaviour.
#include "Game/Model.h"

class EventAnimal : public Model {
  public:
    // Whether it can eat now: not from the start of its eating until the eating ends.
    virtual bool canEat();
    // Feeds it its required food, or opens the miss-item dialog for the food.
    virtual void feed();
    void doActionEmerge();
    // Released by the event data; unlocked for the player.
    bool hasRealeased();
    bool hasUnlock();
};
