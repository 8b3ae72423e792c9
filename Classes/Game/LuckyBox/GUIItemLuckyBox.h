#pragma once
// The reward screen of an opened lucky box: the item's picture and count over a turning glow. Any tap
// closes it; the reward then flies to the HUD while the box on the map closes.
#include <string>

#include "Gui/BaseGUI.h"

class GUIItemLuckyBox : public BaseGUI {
  public:
    static constexpr int kIcon = 1;
    static constexpr int kCount = 2;

    void initGUI() override;
    void hide() override;
    // Shows the offered item of the lucky box.
    void refresh();
    void setItemToFly(const std::string& itemId, int count) {
        flyItem = itemId;
        flyCount = count;
    }

    int getFlyCount() const { return flyCount; }

  private:
    void addEffImgEff();

    Image* icon = nullptr;
    LabelBM* countLabel = nullptr;
    std::string flyItem;
    int flyCount = 0;
    Image* glow = nullptr;
};
