#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the bees and honey feature builds it.
class ContextBeehiveTree : public BaseGUI {
public:
    void initGUI() override;
};
