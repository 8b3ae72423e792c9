#pragma once
// The honey settings of "config/honey_config.json".
#include "Game/Honey/Bee_Config.h"
#include "Game/Honey/BeehiveTree_Config.h"
#include "Game/Honey/BushFlower_Config.h"

class HoneyConfig {
  public:
    static HoneyConfig* shared();

    void loadConfig();
    // Each section, or none before it is loaded.
    const BeehiveTree_Config* getBeehiveTreeConfig();
    const BushFlower_Config* getBushFlowerConfig();
    const Bee_Config* getBeeConfig();
};
