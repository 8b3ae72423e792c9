#include "Game/Orders/GUIOrderTable.h"

void GUIOrderTable::initGUI() {
    hide();
}

void GUIOrderTable::updateTime(float dt) {}

void GUIOrderTable::refresh() {}
