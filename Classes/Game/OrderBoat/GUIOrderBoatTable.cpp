#include "Game/OrderBoat/GUIOrderBoatTable.h"

void GUIOrderBoatTable::initGUI() {
    hide();
}

void GUIOrderBoatTable::cleanAll() {}

void GUIOrderBoatTable::updateTime() {}
