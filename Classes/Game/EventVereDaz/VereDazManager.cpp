#include "Game/EventVereDaz/VereDazManager.h"

VereDazManager* VereDazManager::share() {
    static VereDazManager instance;
    return &instance;
}

int VereDazManager::getCombo() { return 0; }

int VereDazManager::getFoodWeight() { return 0; }

int VereDazManager::getIncreasePercent() { return 0; }
void VereDazManager::updateBySecond() {}
bool VereDazManager::hasInfoDone() { return false; }
int VereDazManager::getTypeLb() { return 0; }
long VereDazManager::getTimneToFeed() { return 0; }
void VereDazManager::sendGetInfoEvent() {}
