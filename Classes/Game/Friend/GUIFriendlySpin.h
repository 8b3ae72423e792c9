#pragma once
// The help-gift wheel's screen: the wheel, the player's friendly points and the close button.
#include "Gui/BaseGUI.h"

class Image;
class LabelBM;
class SpinCircle;

class GUIFriendlySpin : public BaseGUI {
  public:
    static constexpr int BTN_SPIN = 1;
    static constexpr int BTN_CLOSE = 100;

    void initGUI() override;
    void show() override;
    void hide() override { BaseGUI::hide(); }
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override {
        return BaseGUI::onTouchBegan(touch, event);
    }
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void updateFriendlyPointLb();
    // Counts the points label by n and bubbles the smile.
    void doAction(int n);
    void checkSpin();
    void spinHaha();
    void refreshItemList();
    void stopSpin();
    void doSpiningDone();

    SpinCircle* getSpinCircle() const { return spinCircle; }
    LabelBM* getPointLabel() const { return lbPoint; }

  private:
    void placePointLabel();

    LabelBM* lbPoint = nullptr;
    Image* imgSmile = nullptr;
    BaseButton* btnClose = nullptr;
    SpinCircle* spinCircle = nullptr;
};
