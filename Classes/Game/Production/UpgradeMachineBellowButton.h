#pragma once
// One level slot of the machine upgrade screen: the slot picture with the icon of the level's bonus
// (time, gold or experience), greyed while the level is not reached, and a text tip while held.
#include <string>

#include "Gui/BaseButton.h"

class ToolTipTouchStringBehavior;

class UpgradeMachineBellowButton : public BaseButton {
  public:
    UpgradeMachineBellowButton(int id, Image* slot);

    // Shows the icon of "gold", "exp" or "time"; any other type shows none.
    void setBonus(const std::string& type);
    void setUnlock(bool unlocked);
    // The button owns the behaviour.
    void setToolTipString(ToolTipTouchStringBehavior* behaviour);
    void setTextTip(const std::string& text);

    ToolTipTouchStringBehavior* getToolTip() const { return tooltip; }
    Image* getTimeIcon() const { return timeIcon; }
    Image* getGoldIcon() const { return goldIcon; }
    Image* getExpIcon() const { return expIcon; }

  private:
    ToolTipTouchStringBehavior* tooltip = nullptr;
    Image* timeIcon = nullptr;
    Image* goldIcon = nullptr;
    Image* expIcon = nullptr;
};
