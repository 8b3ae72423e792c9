#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the payment and purchase promotions feature builds it.
class GUIExchangePayment : public BaseGUI {
public:
    void initGUI() override;
};
