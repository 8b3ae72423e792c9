#include "Game/Deco/TempleHouse.h"

TempleHouse::TempleHouse(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void TempleHouse::showCauVong() {}

void TempleHouse::hideCauVong() {}
