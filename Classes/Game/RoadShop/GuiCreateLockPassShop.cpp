#include "Game/RoadShop/GuiCreateLockPassShop.h"

void GuiCreateLockPassShop::initGUI() {
    hide();
}
