#include "Game/Context/ContextControl.h"

void ContextControl::initGUI() {
    hide();
}
