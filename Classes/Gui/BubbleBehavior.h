#pragma once
// The standard press feedback: shrink on press, bubble and click sound on release.
#include "Gui/BaseBehavior.h"

class BubbleBehavior : public BaseBehavior {
  public:
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
};
