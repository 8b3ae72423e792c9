#include "Game/Payment/GUIExchangePayment.h"

void GUIExchangePayment::initGUI() {
    hide();
}
