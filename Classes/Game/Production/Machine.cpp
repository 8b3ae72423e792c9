#include "Game/Production/Machine.h"

void Machine::processSpeedUpBuilding() {}

void Machine::processDoneBuild() {}
