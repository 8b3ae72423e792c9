#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the bees and honey feature builds it.
class ProgressbarBeehive : public BaseGUI {
public:
    void initGUI() override;
};
