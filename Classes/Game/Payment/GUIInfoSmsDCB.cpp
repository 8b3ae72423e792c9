#include "Game/Payment/GUIInfoSmsDCB.h"

void GUIInfoSmsDCB::initGUI() {
    hide();
}
