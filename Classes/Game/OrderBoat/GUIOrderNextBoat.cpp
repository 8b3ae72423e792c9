#include "Game/OrderBoat/GUIOrderNextBoat.h"

void GUIOrderNextBoat::initGUI() {
    hide();
}

void GUIOrderNextBoat::updateTime() {}
