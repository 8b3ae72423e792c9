#include "Game/Honey/ProgressBushFlower.h"

void ProgressBushFlower::initGUI() {
    hide();
}

void ProgressBushFlower::initWithModelAction(Model*) {}
