#include "Game/Tutorial/GUITutorial.h"

void GUITutorial::initGUI() {
    hide();
}

void GUITutorial::hide() {
    pendingStepBonus = false;
    BaseGUI::hide();
}
