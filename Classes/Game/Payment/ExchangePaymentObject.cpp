#include "Game/Payment/ExchangePaymentObject.h"

#include "Game.h"

ExchangePaymentObject* ExchangePaymentObject::share() {
    static ExchangePaymentObject instance;
    return &instance;
}

void ExchangePaymentObject::showGuiPayment(bool, bool, bool) {}
void ExchangePaymentObject::setDealingPayment(bool) {}
void ExchangePaymentObject::setActiveProvider(const std::string&, bool) {}
void ExchangePaymentObject::setActiveSmsProvider(const std::string&, bool) {}
void ExchangePaymentObject::setCanPayVuri(bool) {}
void ExchangePaymentObject::setCanPaySmsVuri(bool) {}
void ExchangePaymentObject::sendReceiptGoogle(const char*, const char*) {}
void ExchangePaymentObject::savePaymentOldUser(bool) {}

void ExchangePaymentObject::setEvent(bool active, long remaining) {
    eventActive = active;
    eventEnd = (game ? game->getCurrentTime() : 0) + remaining;
}

void ExchangePaymentObject::sendGetDataInfoCard() {}
void ExchangePaymentObject::doGetLinkAtmExchange() {}
void ExchangePaymentObject::doSendInfoPaymentUrl() {}
