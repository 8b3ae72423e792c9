#include "Game/Hud/GUIReiceiveGift.h"

void GUIReiceiveGift::initGUI() {
    hide();
}

std::string GUIReiceiveGift::getIconName(const std::string&) { return std::string(); }
