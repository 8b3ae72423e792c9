#include "Game/Fishing/LobsterPool.h"

int LobsterPool::getState() {
    return 1;
}
long LobsterPool::getBuilSince() {
    return -1;
}
int LobsterPool::getLevel() {
    return 0;
}
bool LobsterPool::isMaxLevel() {
    return false;
}
bool LobsterPool::canHarvest() {
    return false;
}
int LobsterPool::getNumCanHarvest() {
    return 0;
}
bool LobsterPool::isCooking() {
    return false;
}
long LobsterPool::getTimeStartCooking() {
    return 0;
}
int LobsterPool::getIndexCooking() {
    return -1;
}
bool LobsterPool::doQuickBuild(int) {
    return false;
}
bool LobsterPool::doQuickProduce(int, int) {
    return false;
}
