#include "Game/Payment/GUICongratulation.h"

void GUICongratulation::initGUI() {
    hide();
}
