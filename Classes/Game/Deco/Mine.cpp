#include "Game/Deco/Mine.h"

Mine::Mine(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void Mine::visibleArrowFirst() {}

void Mine::initMine(ReceiveGetDataMine*) {}

long long Mine::getBuiltime() { return 0; }

int Mine::getUnlockTime() { return 0; }

void Mine::doBuitDoneUsingRuby() {}

bool Mine::isUnlocking() {
    return false;
}

bool Mine::isDoneBuild() {
    return false;
}

bool Mine::hasProductComplete() {
    return false;
}

bool Mine::harvestProduct() {
    return false;
}

void Mine::miningItem(eng::Touch*, itemContext) {}
