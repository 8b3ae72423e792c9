#include "Game/Context/ContextMachine.h"

void ContextMachine::initGUI() {
    hide();
}

void ContextMachine::initWithMachine(Machine*) {}
