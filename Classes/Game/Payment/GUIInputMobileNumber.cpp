#include "Game/Payment/GUIInputMobileNumber.h"

void GUIInputMobileNumber::initGUI() {
    hide();
}
