#include "Game/Payment/GUIFirstPay.h"

void GUIFirstPay::initGUI() {
    hide();
}
