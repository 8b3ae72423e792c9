#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the fishing and lobster pools feature builds it.
class GUIExpandBoat : public BaseGUI {
  public:
    void initGUI() override;
    // Redraws the required items and their buy buttons.
    void updateUpgradeItems();
};
