#pragma once
// Puts the button's image back at its home position at once on release.
#include "Gui/BaseBehavior.h"
#include "engine/base/Point.h"

class JumpBackBehavior : public BaseBehavior {
  public:
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void onAdd(BaseButton* button) override { updatePos(button); }
    void updatePos(BaseButton* button) override;

  private:
    eng::Point home;
};
