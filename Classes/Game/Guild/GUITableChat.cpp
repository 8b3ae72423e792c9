#include "Game/Guild/GUITableChat.h"

void GUITableChat::initGUI() {
    hide();
}

bool GUITableChat::isShow() {
    return false;
}
