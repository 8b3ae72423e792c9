#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the helper NPC and automation feature builds it.
class GUIUfosAuto : public BaseGUI {
public:
    void initGUI() override;
    virtual void updateTime(float dt);
};
