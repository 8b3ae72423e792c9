#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the mine map mini-game feature builds it.
class GuiMineMain : public BaseGUI {
public:
    void initGUI() override;
    void updateTime();
    void refresh();
};
