#include "Game/RoadShop/GuiCreateLockPassShop.h"

void GuiCreateLockPassShop::initGUI() {
    hide();
}

void GuiCreateLockPassShop::showGui(int) {}

void GuiCreateLockPassShop::showTabLockState(int) {}
