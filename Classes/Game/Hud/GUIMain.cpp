#include "Game/Hud/GUIMain.h"

void GUIMain::initGUI() {
    hide();
}

eng::Point GUIMain::getPositionOfButtonShop() {
    return eng::Point();
}

void GUIMain::moveBtnChat() {}

void GUIMain::visitFriend() {}
