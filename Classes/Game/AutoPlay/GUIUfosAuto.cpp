#include "Game/AutoPlay/GUIUfosAuto.h"

void GUIUfosAuto::initGUI() {
    hide();
}

void GUIUfosAuto::updateTime(float dt) {}
