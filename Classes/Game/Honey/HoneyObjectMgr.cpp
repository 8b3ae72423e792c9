#include "Game/Honey/HoneyObjectMgr.h"

HoneyObjectMgr* HoneyObjectMgr::shared() {
    static HoneyObjectMgr instance;
    return &instance;
}

int HoneyObjectMgr::getLevelBeehiveTree() {
    return 0;
}
int HoneyObjectMgr::getNumBeesCanBuy() {
    return 0;
}
void HoneyObjectMgr::updateTime(float) {}
