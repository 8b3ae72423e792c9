#pragma once
// The window of the ruby-payment gift boxes: the five boxes along a progress bar, the rewards of the
// selected box, the player's total of paid ruby and a receive button; its second tab is the
// gift-code panel.
#include <memory>
#include <vector>

#include "Gui/BaseGUI.h"

namespace eng {
class ProgressTimer;
}
class GUIGiftcode;
class ObjectItemGift;
class TableViewGiftReceivePayRubi;

class GUIPayRubiReceiveGift : public BaseGUI {
  public:
    enum { BTN_RECEIVE = 1, BTN_CLOSE = 2, BTN_TAB_PAY = 3, BTN_TAB_GIFTCODE = 4, BTN_BOX = 100 };
    // The share of a side tab's width that lies under the background's left edge.
    static constexpr float kTabUnderFrame = 0.12f;
    static constexpr int kBoxes = 5;
    // The first box's x and the step to the next, shares of the background's width, and the boxes'
    // scale: the row of boxes with the last one's price tag spans the inner frame, a margin in from its
    // band on either side, each price tag clear of the next box.
    static constexpr float kFirstBoxX = -0.36f;
    static constexpr float kBoxStep = 0.17f;
    static constexpr float kBoxScale = 0.9f;
    // The receive button's place, shares of the background's size: in the reward panel's lower right
    // corner, over the panel, inside the frame and clear of the HUD's buttons below the window.
    static constexpr float kReceiveX = 0.36f;
    static constexpr float kReceiveY = -0.335f;
    static constexpr int BTN_REWARD = 1000;

    GUIPayRubiReceiveGift();
    ~GUIPayRubiReceiveGift() override;

    void initGUI() override;
    void show() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    // Brings the boxes, the bar, the total and the receive button up to date with the manager.
    void refresh();
    void doReceiveGift();
    void onTouchBoxGift(int id);
    void cleanTintBtn();
    void updateProgressBar(int index);
    void switchPayTab();
    void switchGiftTab();

    int getSelectedBox() const { return selectedBox; }
    TableViewGiftReceivePayRubi* getTableReward() const { return tableReward; }
    LabelBM* getLbTotal() const { return lbTotal; }
    LabelBM* getLbIntro() const { return lbIntro; }
    LabelBM* getLbReceived() const { return lbReceived; }
    eng::ProgressTimer* getProgressBar() const { return progressBar; }
    GUIGiftcode* getGiftcode() const { return guiGiftcode.get(); }

  private:
    Image* boxImage(int index);
    void listRewardsOf(int index);
    void setReceiveEnabled(bool enabled);
    // The reward buttons belong to the table's rows: the screen must not delete them.
    void unfileRewardButtons();

    TableViewGiftReceivePayRubi* tableReward = nullptr;
    // The rewards the table shows (it borrows the list): the selected box's, which the manager owns.
    std::vector<ObjectItemGift*> shownRewards;
    LabelBM* lbTotal = nullptr;
    LabelBM* lbIntro = nullptr;
    LabelBM* lbReceived = nullptr;
    Image* imgGem = nullptr;
    int selectedBox = -1;
    BaseButton* btnReceive = nullptr;
    eng::ProgressTimer* progressBar = nullptr;
    BaseButton* btnClose = nullptr;
    BaseButton* tabPay = nullptr;
    BaseButton* tabGiftcode = nullptr;
    std::unique_ptr<GUIGiftcode> guiGiftcode;
};
