#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the orders feature builds it.
class GUIOrderTable : public BaseGUI {
public:
    void initGUI() override;
    // Redraws the order slots with whether each can be delivered now.
    void refresh();
    void updateTime(float dt);
};
