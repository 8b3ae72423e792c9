#pragma once
// A popup of the helper's three guide pictures.
#include "Gui/BaseGUI.h"

class GUIGuideZavaNpc : public BaseGUI {
  public:
    static constexpr int kClose = 1;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
};
