#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the helper NPC and automation feature builds it.
class GUIActiveAutoPlay : public BaseGUI {
public:
    void initGUI() override;
};
