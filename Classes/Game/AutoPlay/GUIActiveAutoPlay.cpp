#include "Game/AutoPlay/GUIActiveAutoPlay.h"

void GUIActiveAutoPlay::initGUI() {
    hide();
}
