#pragma once
#include "Gui/BaseGUI.h"

class Model;

// Declared for the screen manager and the session; the map-object context menus feature builds it.
class ContextProgressbar : public BaseGUI {
public:
    void initGUI() override;
    void initWithModelAction(Model* model);
};
