#pragma once
#include <string>

#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIDisconnect : public BaseGUI {
public:
    void initGUI() override;
    void showWithError(int code, int command);
    void showText(std::string text);
};
