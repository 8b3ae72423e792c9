#pragma once
// The claim popup of last week's ranking reward: its buttons 0 and 1 send the claim. Built by the screen
// manager and not shown by any flow of the game; it has only its background.
#include "Gui/BaseGUI.h"

class GUIClaimRewardVereDaz : public BaseGUI {
  public:
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void doActionNhan() {}
};
