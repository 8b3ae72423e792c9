#include "Game/MineBox/GuiMineMain.h"

void GuiMineMain::initGUI() {
    hide();
}

void GuiMineMain::updateTime() {}

void GuiMineMain::refresh() {}
