#include "Game/Deco/TempleHouse.h"

TempleHouse::TempleHouse(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}
