#include "Game/ZooEvent/AnimalManager.h"

AnimalManager* AnimalManager::shared() {
    static AnimalManager instance;
    return &instance;
}

bool AnimalManager::checkHaveKey() {
    return key >= 10;
}

void AnimalManager::setKey(int count) {
    key = count;
}

const AnimalFoodRequire* AnimalManager::getFoodRequire(const std::string& typeId) const {
    auto found = foodRequires.find(typeId);
    return found == foodRequires.end() ? nullptr : &found->second;
}

void AnimalManager::setFoodRequire(const std::string& typeId, const AnimalFoodRequire& record) {
    foodRequires[typeId] = record;
}

int AnimalManager::getKey() { return key; }

int AnimalManager::getUnlockState() { return 0; }

void AnimalManager::sendGetData() {}

void AnimalManager::sendRequestFriendEventAnimal() {}
