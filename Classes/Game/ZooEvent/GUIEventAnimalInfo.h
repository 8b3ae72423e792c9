#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the seasonal events and lucky spins feature builds it.
class GUIEventAnimalInfo : public BaseGUI {
public:
    void initGUI() override;
    // Redraws the ticket counts and the unlock state.
    void refresh();
    void updateTime(float dt);
};
