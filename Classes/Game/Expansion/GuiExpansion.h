#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the decorations, map buildings and land expansion feature builds it.
class GuiExpansion : public BaseGUI {
public:
    void initGUI() override;
    // Redraws the required items and their buy buttons.
    void updateUpgradeItems();
};
