#include "Game/Tutorial/GUITutorial.h"

#include "Gui/Image.h"

void GUITutorial::initGUI() {
    hide();
}

void GUITutorial::hide() {
    pendingStepBonus = false;
    BaseGUI::hide();
}

void GUITutorial::invisibleArrow() {
    if (arrow) arrow->setVisible(false);
}
