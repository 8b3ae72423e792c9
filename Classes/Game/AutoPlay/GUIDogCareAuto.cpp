#include "Game/AutoPlay/GUIDogCareAuto.h"

void GUIDogCareAuto::initGUI() {
    hide();
}

void GUIDogCareAuto::updateTime(float dt) {}
