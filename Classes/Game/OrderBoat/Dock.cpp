#include "Game/OrderBoat/Dock.h"

Dock::Dock(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void Dock::initDock(long) {}

bool Dock::isDoneBuild() {
    return false;
}

void Dock::visibleArrowFirst() {}

long long Dock::getBuiltime() { return 0; }

int Dock::getUnlockTime() { return 0; }

bool Dock::doBuitDoneUsingRuby() { return false; }

bool Dock::isUnlocking() {
    return false;
}
