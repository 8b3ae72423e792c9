#pragma once
// The popup that offers last week's ranking reward when the own farm loads with it waiting: the weight
// and the rank the goat reached, and the claim (buttons 0 and 1 send it). Its close leaves the reward
// waiting on the feeding screen.
#include "Gui/BaseGUI.h"

class LabelBM;

class GUIClaimRewardVereDaz : public BaseGUI {
  public:
    static constexpr int BTN_CLAIM = 1;
    static constexpr int BTN_CLOSE = 2;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    // Shows the popup with the goat's weight and rank of last week.
    void showWithRank(int weight, int rank);
    void doActionNhan() {}
    LabelBM* getRewardText(int index) const {
        return index == 0 || index == 1 ? rewardTexts[index] : nullptr;
    }

  private:
    LabelBM* rewardTexts[2] = {nullptr, nullptr};
};
