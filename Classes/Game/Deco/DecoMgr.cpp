#include "Game/Deco/DecoMgr.h"

#include "Animation/FlashAnimationMgr.h"

DecoMgr* DecoMgr::shared() {
    static DecoMgr instance;
    return &instance;
}

int DecoMgr::getPriceItem(std::string) {
    return 0;
}
bool DecoMgr::isDeco(std::string) {
    return false;
}
int DecoMgr::getCountOfItemInStore(std::string) {
    return 0;
}
void DecoMgr::createIconShopFromTypeId(BaseButton*, const std::string&) {}
std::string DecoMgr::getNameImageIcon(std::string) {
    return std::string();
}
void DecoMgr::addDecoToStore(std::string, int) {}
DecoData DecoMgr::getDecoData(std::string) {
    return {};
}
const DecoEff* DecoMgr::getDecoEff(std::string) {
    return nullptr;
}
std::map<std::string, DecoData> DecoMgr::getListDecoData() {
    return {};
}
std::map<std::string, DecoData> DecoMgr::getListDecoDataOnShop() {
    return {};
}
bool DecoMgr::isChangedCountInShop() {
    return false;
}
void DecoMgr::setChangedCountInShop(bool) {}
Model* DecoMgr::create(std::string) {
    return nullptr;
}
QELAnimation* DecoMgr::createAnimationFromType(std::string name) {
    return animationMgr ? animationMgr->createAnimationA(name, false) : nullptr;
}

void DecoMgr::sendRequestGetData() {}

void DecoMgr::addDecoToMap(Model*, int, std::string, bool) {}

void DecoMgr::clearData() {}

void DecoMgr::doActionInitGameDone() {}

void DecoMgr::storeItem(Model*) {}
