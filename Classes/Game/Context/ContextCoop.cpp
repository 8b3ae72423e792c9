#include "Game/Context/ContextCoop.h"

void ContextCoop::initGUI() {
    hide();
}
