#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"

void GUISpinRewardVereDaz::initGUI() {
    hide();
}
