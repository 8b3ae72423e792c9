#include "Game/MineBox/GuiEndMineMapAnnounce.h"

void GuiEndMineMapAnnounce::initGUI() {
    hide();
}
