#pragma once
// The storage tooltip, the machine tooltip or a plain text for a button's item. A machine tooltip
// follows the button while it is dragged.
#include <string>

#include "Gui/BaseBehavior.h"

class TouchTooltipBehavior : public BaseBehavior {
  public:
    void setString(const std::string& value) { text = value; }
    void setTooltip(const std::string& item);
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchMoved(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;

    bool isStorage = true;
    bool isSlow = false;
    int percent = 0;
    bool isText = false;
    std::string text;
    bool follow = false;

  protected:
    // Places the general tooltip over the button.
    static void placeOver(BaseButton* button);
};
