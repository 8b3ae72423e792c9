#include "Game/Context/ContextLobsterMachine.h"

void ContextLobsterMachine::initGUI() {
    hide();
}
