#pragma once
// The button of one ruby-payment gift box: the box picture with a price tag of its ruby threshold.
#include "Gui/BaseButton.h"

class ObjectItemBoxGift;

class ItemBoxGift : public BaseButton {
  public:
    explicit ItemBoxGift(ObjectItemBoxGift* box);
    ~ItemBoxGift() override = default;

  private:
    ObjectItemBoxGift* boxGift = nullptr;  // not owned
};
