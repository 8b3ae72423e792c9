#pragma once
#include "Gui/BaseGUI.h"

class Machine;

// Declared for the screen manager and the session; the map-object context menus feature builds it.
class ContextMachine : public BaseGUI {
public:
    void initGUI() override;
    void initWithMachine(Machine* machine);
};
