#include "Game/Context/ContextFishingBoat.h"

void ContextFishingBoat::initGUI() {
    hide();
}
