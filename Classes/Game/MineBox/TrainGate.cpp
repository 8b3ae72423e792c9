#include "Game/MineBox/TrainGate.h"

TrainGate::TrainGate(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void TrainGate::initDock(long) {}

bool TrainGate::isDoneBuild() {
    return false;
}

void TrainGate::visibleArrowFirst() {}

long long TrainGate::getBuiltime() { return 0; }

int TrainGate::getUnlockTime() { return 0; }

bool TrainGate::doBuitDoneUsingRuby() { return false; }

bool TrainGate::isUnlocking() {
    return false;
}
