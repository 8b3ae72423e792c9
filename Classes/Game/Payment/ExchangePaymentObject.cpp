#include "Game/Payment/ExchangePaymentObject.h"

ExchangePaymentObject* ExchangePaymentObject::share() {
    static ExchangePaymentObject instance;
    return &instance;
}

void ExchangePaymentObject::showGuiPayment(bool, bool, bool) {}
