#include "Game/MineBox/GuiMonsterMineMap.h"

void GuiMonsterMineMap::initGUI() {
    hide();
}
