#include "Game/Hud/GUIDisconnect.h"

void GUIDisconnect::initGUI() {
    hide();
}

void GUIDisconnect::showWithError(int code, int command) {}

void GUIDisconnect::showText(std::string text) {}
