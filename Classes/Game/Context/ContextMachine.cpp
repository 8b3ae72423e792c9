#include "Game/Context/ContextMachine.h"

void ContextMachine::initGUI() {
    hide();
}
