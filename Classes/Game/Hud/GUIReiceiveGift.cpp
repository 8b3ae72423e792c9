#include "Game/Hud/GUIReiceiveGift.h"

void GUIReiceiveGift::initGUI() {
    hide();
}
