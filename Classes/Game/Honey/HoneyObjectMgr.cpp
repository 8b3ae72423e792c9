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
void HoneyObjectMgr::processPlaceObj(Model*) {}
int HoneyObjectMgr::getNumTotalBees() {
    return 0;
}
bool HoneyObjectMgr::canAddBeeModel(BeeModel*) {
    return false;
}
bool HoneyObjectMgr::addBeeModel(BeeModel*) {
    return false;
}
void HoneyObjectMgr::sendPutBee(int, int, char) {}
void HoneyObjectMgr::doGetDataInfoHoney() {}
BushFlowerObject* HoneyObjectMgr::getBushFlower(int) {
    return nullptr;
}
void HoneyObjectMgr::cutBussFlower(Model*) {}
void HoneyObjectMgr::doCollectHoneyModel(const eng::Point&) {}
