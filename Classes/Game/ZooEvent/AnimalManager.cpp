#include "Game/ZooEvent/AnimalManager.h"

AnimalManager* AnimalManager::shared() {
    static AnimalManager instance;
    return &instance;
}

int AnimalManager::getKey() { return 0; }

int AnimalManager::getUnlockState() { return 0; }

void AnimalManager::sendGetData() {}

void AnimalManager::sendRequestFriendEventAnimal() {}
