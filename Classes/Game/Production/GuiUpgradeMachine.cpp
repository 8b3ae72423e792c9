#include "Game/Production/GuiUpgradeMachine.h"

void GuiUpgradeMachine::initGUI() {
    hide();
}
