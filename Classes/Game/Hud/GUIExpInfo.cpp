#include "Game/Hud/GUIExpInfo.h"

void GUIExpInfo::initGUI() {
    hide();
}

eng::Point GUIExpInfo::getPosExp() {
    return eng::Point();
}

eng::Point GUIExpInfo::getPosIconStorage() {
    return eng::Point();
}

void GUIExpInfo::onUpdate(float dt) {}

void GUIExpInfo::playEffIconExpHarvest() {}

void GUIExpInfo::updateTextSilo(int n) {}

void GUIExpInfo::updateTextWare(int n) {}

void GUIExpInfo::visibleSilo() {}

void GUIExpInfo::visibleTrainStation() {}

void GUIExpInfo::visibleWare() {}

void GUIExpInfo::updateExp() {}

void GUIExpInfo::changeInMineMap(bool inMineMap) {}
