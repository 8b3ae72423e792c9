#include "Game/Fishing/FishingObject.h"

FishingObject* FishingObject::instance = nullptr;

FishingObject* FishingObject::share() {
    if (!instance) {
        instance = new FishingObject();
        instance->autoDestroy();
    }
    return instance;
}

void FishingObject::destroy() {
    delete instance;
    instance = nullptr;
}

void FishingObject::doGetFishingData() {}
void FishingObject::updateTime(float) {}
void FishingObject::clean() {}
void FishingObject::doMoveLobsterMachine(int, int, char) {}
