#pragma once
#include <string>

#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUITextInfo : public BaseGUI {
public:
    void initGUI() override;
    void setTextDetail(std::string text, int type);
};
