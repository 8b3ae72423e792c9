#include "Game/EventVereDaz/GUIInfoCombo.h"

void GUIInfoCombo::initGUI() {
    hide();
}
