#include "Game/MineBox/TrainGate.h"

TrainGate::TrainGate(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void TrainGate::initDock(long) {}

bool TrainGate::isDoneBuild() {
    return false;
}

void TrainGate::visibleArrowFirst() {}
