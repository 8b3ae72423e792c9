#include "Game/OrderBoat/Dock.h"

Dock::Dock(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void Dock::initDock(long) {}

bool Dock::isDoneBuild() {
    return false;
}

void Dock::visibleArrowFirst() {}
