#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the shop, storage and player trade feature builds it.
class TestGUIShop : public BaseGUI {
public:
    void initGUI() override;
    void clean();
    void offShop();
};
