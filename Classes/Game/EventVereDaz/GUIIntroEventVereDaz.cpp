#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"

void GUIIntroEventVereDaz::initGUI() {
    hide();
}
