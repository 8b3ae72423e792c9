#include "Game/Achievement/GUIAchivements.h"

void GUIAchivements::initGUI() {
    hide();
}
