#include "Game/Honey/HoneyConfig.h"

HoneyConfig* HoneyConfig::shared() {
    static HoneyConfig instance;
    return &instance;
}

void HoneyConfig::loadConfig() {}
const BeehiveTree_Config* HoneyConfig::getBeehiveTreeConfig() {
    return nullptr;
}
const BushFlower_Config* HoneyConfig::getBushFlowerConfig() {
    return nullptr;
}
const Bee_Config* HoneyConfig::getBeeConfig() {
    return nullptr;
}
