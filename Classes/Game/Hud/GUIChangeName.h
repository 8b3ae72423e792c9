#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIChangeName : public BaseGUI {
public:
    void initGUI() override;
};
