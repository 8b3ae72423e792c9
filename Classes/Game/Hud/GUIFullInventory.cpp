#include "Game/Hud/GUIFullInventory.h"

void GUIFullInventory::initGUI() {
    hide();
}

void GUIFullInventory::showWithType(bool silo) {}
