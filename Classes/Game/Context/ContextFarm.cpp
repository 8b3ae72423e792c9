#include "Game/Context/ContextFarm.h"

void ContextFarm::initGUI() {
    hide();
}
