#include "Game/Honey/GuiUpgradeBeehive.h"

void GuiUpgradeBeehive::initGUI() {
    hide();
}
