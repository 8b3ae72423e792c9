#pragma once
// The food tooltip of the weekly feeding event; otherwise as the item tooltip.
#include "Gui/TouchTooltipBehavior.h"

class ToolTipFoodVereDazBehavior : public TouchTooltipBehavior {
  public:
    void setTooltipVereDaz(const std::string& item);
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
};
