#include "Game/Deco/Mine.h"

Mine::Mine(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void Mine::visibleArrowFirst() {}

void Mine::initMine(ReceiveGetDataMine*) {}
