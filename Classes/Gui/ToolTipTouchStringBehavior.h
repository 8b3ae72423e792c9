#pragma once
// A plain text tip, over the button or at a fixed offset from its tooltip point.
#include <string>

#include "Gui/BaseBehavior.h"
#include "engine/base/Point.h"

class ToolTipTouchStringBehavior : public BaseBehavior {
  public:
    void setString(const std::string& value) { text = value; }
    void setPosToolTip(const eng::Point& value) {
        offset = value;
        hasOffset = true;
    }
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;

  private:
    std::string text;
    eng::Point offset;
    bool hasOffset = false;
};
