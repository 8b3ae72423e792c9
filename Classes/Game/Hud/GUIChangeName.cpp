#include "Game/Hud/GUIChangeName.h"

void GUIChangeName::initGUI() {
    hide();
}
