#include "Game/Context/ContextCoop.h"

void ContextCoop::initGUI() {
    hide();
}

void ContextCoop::initWithCoop(Coop*) {}
