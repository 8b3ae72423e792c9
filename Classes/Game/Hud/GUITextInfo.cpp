#include "Game/Hud/GUITextInfo.h"

void GUITextInfo::initGUI() {
    hide();
}

void GUITextInfo::setTextDetail(std::string text, int type) {}
