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

LobsterPool* FishingObject::getLobsterPool() {
    return lobsterPool;
}
void FishingObject::setLobsterPool(LobsterPool* pool) {
    lobsterPool = pool;
}
void FishingObject::doHarvestLobster(eng::Touch*) {}
void FishingObject::doFishingIndex(FishingModel*, const std::string&) {}
void FishingObject::doUpgradeLobsterPool() {}

void FishingObject::doGetFishingData() {}
void FishingObject::updateTime(float) {}
void FishingObject::clean() {}
void FishingObject::doMoveLobsterMachine(int, int, char) {}
void FishingObject::doPlaceLobsterMachine(int, int, char) {}

long long FishingObject::getBuildSince() { return 0; }

long long FishingObject::getTimeStartBoatFishing(int) { return 0; }

long long FishingObject::getTimeFishing(int) { return 0; }

int FishingObject::getRubiQuickTimeFishingBoat(int) { return 0; }

BoatFishObject* FishingObject::getBoatFishObject(int) { return nullptr; }

bool FishingObject::doQuickFinishDockFishing() { return false; }

bool FishingObject::doQuickSailIn(int) { return false; }

bool FishingObject::isBuildingFishing() {
    return false;
}

void FishingObject::doOpenContext(FishingModel*) {}

void FishingObject::doOpenConextLobster(LobsterMachine*) {}
