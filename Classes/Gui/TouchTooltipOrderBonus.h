#pragma once
// The bonus tooltip of an order, from the three values the order board wrote on the button.
#include <string>

#include "Gui/BaseBehavior.h"

class TouchTooltipOrderBonus : public BaseBehavior {
  public:
    void setTooltip(int base, int percent, int flag);
    void setTooltip(const std::string& item) { setTooltip(0, 1, 0); }
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchMoved(eng::Touch* touch, BaseButton* button) override {}
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
};
