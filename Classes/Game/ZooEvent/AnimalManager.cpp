#include "Game/ZooEvent/AnimalManager.h"

AnimalManager* AnimalManager::shared() {
    static AnimalManager instance;
    return &instance;
}

void AnimalManager::sendGetData() {}

void AnimalManager::sendRequestFriendEventAnimal() {}
