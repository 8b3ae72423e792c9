#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the map-object context menus feature builds it.
class ContextFarm : public BaseGUI {
public:
    void initGUI() override;
};
