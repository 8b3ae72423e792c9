#include "Game/Hud/GUIConfirm.h"

void GUIConfirm::initGUI() {
    hide();
}
