#include "Game/Honey/ProgressbarBeehive.h"

void ProgressbarBeehive::initGUI() {
    hide();
}
