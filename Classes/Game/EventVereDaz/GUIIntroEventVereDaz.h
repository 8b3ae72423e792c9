#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the weekly feeding event feature builds it.
class GUIIntroEventVereDaz : public BaseGUI {
public:
    void initGUI() override;
};
