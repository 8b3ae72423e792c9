#pragma once
// Two-tap confirmation for buttons that spend ruby, when the player switched it on in the settings:
// the first tap only pulses the button, the second runs its action.
#include "Gui/BaseBehavior.h"

class DoubleTouchBehavior : public BaseBehavior {
  public:
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void onAdd(BaseButton* button) override;
    void doVisibleBehavior(bool visible, BaseButton* button) override;
};
