#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the fishing and lobster pools feature builds it.
class GUINetFish : public BaseGUI {
  public:
    void initGUI() override;
    // Where the catch entry of a fish slot (1 and up) sits on the screen.
    eng::Point getPosIndexFish(int slot);
};
