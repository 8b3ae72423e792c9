#include "Game/MineBox/GuiMineMapNext.h"

void GuiMineMapNext::initGUI() {
    hide();
}

void GuiMineMapNext::updateTime() {}
