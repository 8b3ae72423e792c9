#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the payment and purchase promotions feature builds it.
class GUISellOffITem : public BaseGUI {
public:
    void initGUI() override;
    // Redraws the running deal before the screen is shown.
    void refresh();
    void updateTime(float dt);
};
