#include "Game/Setting/GUISetting.h"

void GUISetting::initGUI() {
    hide();
}

void GUISetting::onUpdateTime(float dt) {}
