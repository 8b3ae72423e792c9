#pragma once
// The unlock-level tip of a locked item, shown while a finger rests on it.
#include "Gui/BaseBehavior.h"

class TooltipUnlockBehavior : public BaseBehavior {
  public:
    void setLevelUnlock(int value) { level = value; }
    void onAdd(BaseButton* button) override;
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;

    int getLevelUnlock() const { return level; }

  private:
    int level = 0;
};
