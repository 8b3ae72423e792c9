#include "Game/Setting/GUIVoteTillora.h"

void GUIVoteTillora::initGUI() {
    hide();
}

void GUIVoteTillora::showGui() {}
