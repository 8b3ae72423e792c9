#pragma once
// A plain text tip for a locked button.
#include <string>

#include "Gui/BaseBehavior.h"

class TooltipWithString : public BaseBehavior {
  public:
    void setString(const std::string& value) { text = value; }
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;

  private:
    std::string text;
};
