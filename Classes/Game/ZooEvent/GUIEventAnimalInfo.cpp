#include "Game/ZooEvent/GUIEventAnimalInfo.h"

void GUIEventAnimalInfo::initGUI() {
    hide();
}

void GUIEventAnimalInfo::updateTime(float dt) {}

void GUIEventAnimalInfo::refresh() {}
