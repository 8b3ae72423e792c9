#include "Game/Honey/GuiUpgradeBeehive.h"

void GuiUpgradeBeehive::initGUI() {
    hide();
}

void GuiUpgradeBeehive::showGui(BeehiveTreeObject*) {}
