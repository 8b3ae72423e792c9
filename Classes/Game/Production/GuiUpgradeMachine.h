#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the farm production feature builds it.
class GuiUpgradeMachine : public BaseGUI {
public:
    void initGUI() override;
};
