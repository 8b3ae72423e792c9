#pragma once
// The ruby popup of a lucky box that needs ruby: its price, the open button (two taps with the
// double-confirm setting) and the close button that gives the box up.
#include "Gui/BaseGUI.h"

class GUIReceiveLuckyBox : public BaseGUI {
  public:
    static constexpr int kClose = 1;
    static constexpr int kOpen = 2;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    // Also closes the box on the map when it is visible.
    void hide() override;
    // Hides the popup alone; the box keeps its idle loop.
    void hideGui() { BaseGUI::hide(); }
    void refresh(int price);
    void addEffTextRubi();

    LabelBM* getPriceLabel() const { return priceLabel; }

  private:
    LabelBM* priceLabel = nullptr;
};
