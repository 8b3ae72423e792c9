#include "Game/Deco/Mine.h"

Mine::Mine(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void Mine::visibleArrowFirst() {}

void Mine::initMine(ReceiveGetDataMine*) {}

long long Mine::getBuiltime() { return 0; }

int Mine::getUnlockTime() { return 0; }

void Mine::doBuitDoneUsingRuby() {}
