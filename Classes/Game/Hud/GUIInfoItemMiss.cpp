#include "Game/Hud/GUIInfoItemMiss.h"

void GUIInfoItemMiss::initGUI() {
    hide();
}

void GUIInfoItemMiss::initWithDataLast(std::map<std::string, int> items) {}

void GUIInfoItemMiss::setEventMissItemListener(EventMissItemListener* listener) {}
