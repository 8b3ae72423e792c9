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

void SellOffItemMgr::doGetInfo() {}
void SellOffItemMgr::updateTime(float) {}
void SellOffItemMgr::clean() {}
