#pragma once
// The popup the payment hub shows when a purchase has been credited.
#include "Gui/BaseGUI.h"

class GUICongratulation : public BaseGUI {
  public:
    static constexpr int BTN_CLOSE = 10001;

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    Image* getPicture() const { return picture; }
    // The picture's file, in the market's language.
    const std::string& getPictureFile() const { return pictureFile; }
    LabelBM* getTitle() const { return title; }

  private:
    LabelBM* title = nullptr;
    Image* picture = nullptr;
    std::string pictureFile;
};
