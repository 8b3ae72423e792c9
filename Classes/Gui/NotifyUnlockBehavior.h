#pragma once
// A notify mark with a number on a shop tab: how many of its items were just unlocked.
#include "Gui/BaseBehavior.h"

class Image;
class LabelBM;

class NotifyUnlockBehavior : public BaseBehavior {
  public:
    void onAdd(BaseButton* button) override;
    void setVisible(bool visible) override;
    void clear() override;

    LabelBM* getTextNotify() const { return label; }
    Image* getBadge() const { return badge; }

  private:
    BaseButton* button = nullptr;
    Image* badge = nullptr;
    LabelBM* label = nullptr;
};
