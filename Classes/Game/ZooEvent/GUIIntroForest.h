#pragma once
// The intro picture of the open zoo, shown by a tap on the open gate.
#include "Gui/BaseGUI.h"

class GUIIntroForest : public BaseGUI {
  public:
    enum { BTN_CLOSE = 100 };

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
};
