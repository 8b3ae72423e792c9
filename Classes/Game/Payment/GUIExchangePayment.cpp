#include "Game/Payment/GUIExchangePayment.h"

void GUIExchangePayment::initGUI() {
    hide();
}

void GUIExchangePayment::showGui(bool, bool) {}

void GUIExchangePayment::updateNotifyEvent() {}
