#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the payment and purchase promotions feature builds it.
class GUIExchangePayment : public BaseGUI {
  public:
    void initGUI() override;
    // Opens on the SMS tab (else the card tab), for gold (else ruby).
    void showGui(bool smsTab, bool gold);
    // Redraws the payment event's badge and countdown.
    void updateNotifyEvent();
};
