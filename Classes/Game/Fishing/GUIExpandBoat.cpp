#include "Game/Fishing/GUIExpandBoat.h"

void GUIExpandBoat::initGUI() {
    hide();
}

void GUIExpandBoat::updateUpgradeItems() {}
