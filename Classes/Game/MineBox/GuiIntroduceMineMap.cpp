#include "Game/MineBox/GuiIntroduceMineMap.h"

void GuiIntroduceMineMap::initGUI() {
    hide();
}

void GuiIntroduceMineMap::hide() {
    pendingStepBonus = false;
    BaseGUI::hide();
}
