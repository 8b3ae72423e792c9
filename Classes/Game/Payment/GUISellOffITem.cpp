#include "Game/Payment/GUISellOffITem.h"

void GUISellOffITem::initGUI() {
    hide();
}

void GUISellOffITem::updateTime(float dt) {}
