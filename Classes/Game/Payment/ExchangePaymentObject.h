#pragma once
// The payment hub: every purchase channel of the market.

class ExchangePaymentObject {
  public:
    static ExchangePaymentObject* share();

    // Opens the payment screen (the screen where ruby is bought when all three are false).
    void showGuiPayment(bool, bool, bool);
};
