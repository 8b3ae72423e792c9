#pragma once
// The end-of-map announcement shown when the server answers an opened chest: it announces a number of
// pickaxes, and when it closes (any tap closes it) the pickaxes are credited, once, and fly to the HUD.
#include "Gui/BaseGUI.h"

class GuiEndMineMapAnnounce : public BaseGUI {
  public:
    enum ImageId { IMG_FRAME = 0 };

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void hide() override;

    void setNumProduct(int n);
    void setTextIntro(const char*) {}

    int getCount() const { return count; }
    LabelBM* getCountLabel() const { return countLabel; }

  private:
    LabelBM* countLabel = nullptr;
    Image* pickaxe = nullptr;
    int count = 0;
};
