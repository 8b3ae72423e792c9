#include "Game/Hud/GUIUpLevel.h"

void GUIUpLevel::initGUI() {
    hide();
}

void GUIUpLevel::initData(int oldLevel, int newLevel) {}
