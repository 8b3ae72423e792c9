#pragma once
// Carries the button's image under the finger, raised above its neighbours, while it is dragged.
#include "Gui/BaseBehavior.h"

class DragMoveBehavior : public BaseBehavior {
  public:
    void onTouchMoved(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;

  private:
    int savedZOrder = 1;
    bool dragging = false;
};
