#pragma once
// Lifts and enlarges a pressed item; puts it back to its pressed height on release.
#include "Gui/BaseBehavior.h"
#include "engine/base/Point.h"

class EmergeBehavior : public BaseBehavior {
  public:
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;

  private:
    eng::Point pressedAt;
};
