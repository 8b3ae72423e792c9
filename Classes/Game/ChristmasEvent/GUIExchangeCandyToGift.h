#pragma once
// The Christmas candy exchange: three gift bags priced 100, 200 and 300 candy. A bag's picture lists
// what it may hold; its buy button spends the candy, or floats a notice when there is too little.
#include "Gui/BaseGUI.h"

class GUIExchangeCandyToGift : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_BAG = 100;
    static constexpr int BTN_BUY = 1000;
    static constexpr int LB_CANDY = 3;

    GUIExchangeCandyToGift() = default;
    ~GUIExchangeCandyToGift() override = default;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void showGui();
    void updateTextNumCandy();
    void addGiftBox();
    void onTouchBtnExchange(int id);
    void onTouchBtnInfoGift(int id);
    void createScroll() {}
};
