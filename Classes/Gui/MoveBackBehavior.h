#pragma once
// Slides the button's image back to its home position on release.
#include "Gui/BaseBehavior.h"
#include "engine/base/Point.h"

class MoveBackBehavior : public BaseBehavior {
  public:
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void onAdd(BaseButton* button) override { updatePos(button); }
    void updatePos(BaseButton* button) override;

  private:
    eng::Point home;
};
