#include "Game/Honey/ProgressBushFlower.h"

void ProgressBushFlower::initGUI() {
    hide();
}

void ProgressBushFlower::initWithModelAction(Model* flower) {
    model = flower;
}

void ProgressBushFlower::setTimeOnProgress() {}
