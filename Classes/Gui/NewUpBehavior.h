#pragma once
// The mark of an item that is new at this level, its corner on the image's centre.
#include "Gui/BaseBehavior.h"

class Image;

class NewUpBehavior : public BaseBehavior {
  public:
    void onAdd(BaseButton* button) override;
    void clear() override;

    Image* getBadge() const { return badge; }

  private:
    BaseButton* button = nullptr;
    Image* badge = nullptr;
};
