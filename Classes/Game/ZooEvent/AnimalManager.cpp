#include "Game/ZooEvent/AnimalManager.h"

#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/SendRefreshEnqueue.h"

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

long long AnimalManager::getStartUnlockTime() { return 0; }

void AnimalManager::setIsDealing(bool) {}

void AnimalManager::sendQuickUnlock() {}

void AnimalManager::sendRefreshEnqueue(int machineId) {
    SendRefreshEnqueue request;
    request.putData(machineId);
    if (QelClient* client = SocketClientMgr::shared()->getQelClient()) client->send(&request);
}

void AnimalManager::doOpendContext() {}
