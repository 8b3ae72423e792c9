#include "Game/Payment/SellOffItemMgr.h"

SellOffItemMgr* SellOffItemMgr::instance = nullptr;

SellOffItemMgr* SellOffItemMgr::share() {
    if (!instance) {
        instance = new SellOffItemMgr();
        instance->autoDestroy();
    }
    return instance;
}

void SellOffItemMgr::destroy() {
    delete instance;
    instance = nullptr;
}

// No deal runs until the deals are built.
bool SellOffItemMgr::isRunning() { return false; }
bool SellOffItemMgr::checkTimeExpire() { return true; }
long SellOffItemMgr::getTimeRemain() { return 0; }

void SellOffItemMgr::doGetInfo() {}
void SellOffItemMgr::updateTime(float) {}
void SellOffItemMgr::clean() {}
