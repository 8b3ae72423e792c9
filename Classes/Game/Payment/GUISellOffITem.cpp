#include "Game/Payment/GUISellOffITem.h"

void GUISellOffITem::initGUI() {
    hide();
}

void GUISellOffITem::refresh() {}

void GUISellOffITem::updateTime(float dt) {}
