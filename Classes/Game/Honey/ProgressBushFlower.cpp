#include "Game/Honey/ProgressBushFlower.h"

void ProgressBushFlower::initGUI() {
    hide();
}
