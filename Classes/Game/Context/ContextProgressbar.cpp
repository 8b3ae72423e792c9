#include "Game/Context/ContextProgressbar.h"

void ContextProgressbar::initGUI() {
    hide();
}

void ContextProgressbar::initWithModelAction(Model*) {}
