#include "Game/Payment/GUISelectProviderSms.h"

void GUISelectProviderSms::initGUI() {
    hide();
}
