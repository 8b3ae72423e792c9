#pragma once
// Wobbles the button's image on release.
#include "Gui/BaseBehavior.h"

class SweepBehavior : public BaseBehavior {
  public:
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
};
