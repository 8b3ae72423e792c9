#pragma once
// The ranking cup of the weekly feeding event: it stands one tile beside the goat from the event's
// level and a tap opens the reward pack screen. The world makes and places it (type code 33).
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"

class GiftBoxVereDaz : public Model, public AnimationListener {
  public:
    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    // The cup is no animation's listener, so this never runs.
    void onAnimationEvent(int kind, const char* movement) override;
};
