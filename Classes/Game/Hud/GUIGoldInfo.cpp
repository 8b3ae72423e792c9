#include "Game/Hud/GUIGoldInfo.h"

void GUIGoldInfo::initGUI() {
    hide();
}

eng::Point GUIGoldInfo::getPosIconGem() {
    return eng::Point();
}

eng::Point GUIGoldInfo::getPosIconGold() {
    return eng::Point();
}

eng::Point GUIGoldInfo::getPosIconKey() {
    return eng::Point();
}

eng::Point GUIGoldInfo::getPosIconTicket() {
    return eng::Point();
}

void GUIGoldInfo::playEffIconGem() {}

void GUIGoldInfo::playEffIconGold() {}

void GUIGoldInfo::playEffIconTicket() {}

void GUIGoldInfo::playEffIconAnimalTicket() {}

void GUIGoldInfo::updateTime(float dt) {}

void GUIGoldInfo::setCanUsePayment(bool canUse) {}

void GUIGoldInfo::updateGold() {}

void GUIGoldInfo::visibleSizeWhenMineMap(bool inMineMap) {}
