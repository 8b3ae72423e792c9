#include "Game/Expansion/GuiExpansion.h"

void GuiExpansion::initGUI() {
    hide();
}

void GuiExpansion::updateUpgradeItems() {}
