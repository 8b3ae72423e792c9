#pragma once
// The lucky wheel's popup: the wheel, the jackpot plate and the table of today's jackpots, and the
// button that buys one more spin with rubies. Every value comes from SpinCar; the screen sends nothing
// itself.
#include "Gui/BaseGUI.h"

class CircleSpinWheel;
class QELAnimation;

class GUISpinCar : public BaseGUI {
  public:
    static constexpr int kBackground = 1;
    static constexpr int kBtnClose = 1;
    static constexpr int kBtnBuy = 2;
    static constexpr int kDarkStar = 100;
    static constexpr int kLitStar = 200;
    static constexpr int kJackLabel = 100;

    ~GUISpinCar() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;
    void hide() override;

    void refresh();
    void refreshJack();
    void addEffTextRubi(int rubies);
    void addEffGoldJack(int gold, int count);
    void addDetailJack();
    // The spinning ball shown while a spin waits for its result.
    void showSpinningBall(bool visible);
    CircleSpinWheel* getCircleSpinWheel() const { return wheel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getPlateLabel() const { return plateLabel; }

  private:
    LabelBM* priceLabel = nullptr;
    LabelBM* plateLabel = nullptr;
    CircleSpinWheel* wheel = nullptr;
    QELAnimation* ball = nullptr;
    bool built = false;
};
