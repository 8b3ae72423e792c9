#pragma once
// The pulsing mark behind an item whose slot opens at this level.
#include "Gui/BaseBehavior.h"

class Image;

class SlotUpBehavior : public BaseBehavior {
  public:
    void onAdd(BaseButton* button) override;
    void clear() override;

    Image* getBadge() const { return badge; }

  private:
    BaseButton* button = nullptr;
    Image* badge = nullptr;
};
