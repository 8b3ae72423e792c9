#include "Game/MineBox/GuiMineMapTutorial.h"

void GuiMineMapTutorial::initGUI() {
    hide();
}
