#pragma once
// Sends a dragged tool icon of the mine HUD back to its tray slot when the finger is lifted: it is
// hidden, and 0.1 s later it is back in place and shown.
#include "Gui/BaseBehavior.h"
#include "engine/base/Point.h"

class CombackInitialBehavior : public BaseBehavior {
  public:
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void onAdd(BaseButton* button) override { updatePos(button); }
    void updatePos(BaseButton* button) override;

    const eng::Point& getHome() const { return home; }

  private:
    eng::Point home;
};
