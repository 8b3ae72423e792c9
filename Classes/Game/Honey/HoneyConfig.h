#pragma once
// The honey settings of "config/honey_config.json", read once.
#include <memory>

#include "Game/Honey/Bee_Config.h"
#include "Game/Honey/BeehiveTree_Config.h"
#include "Game/Honey/Beehive_Config.h"
#include "Game/Honey/BushFlower_Config.h"
#include "SingletonBase.h"

class HoneyConfig : public SingletonBase {
  public:
    static HoneyConfig* shared();
    void destroy() override;

    // Reads the file on the first call only. A missing key is logged and left at 0.
    void loadConfig();
    // The file was read with every section and key: only then is honey sold (no key has a default,
    // and zeros would sell it from level 0 for 0 gold).
    bool isComplete() const { return complete; }
    // Each section, or none before it is loaded.
    const BeehiveTree_Config* getBeehiveTreeConfig();
    const BushFlower_Config* getBushFlowerConfig();
    const Bee_Config* getBeeConfig();
    const Beehive_Config* getBeehiveConfig();

  private:
    static HoneyConfig* instance;
    bool loaded = false;
    bool complete = false;
    std::unique_ptr<BushFlower_Config> bushFlower;
    std::unique_ptr<Bee_Config> bee;
    std::unique_ptr<Beehive_Config> beehive;
    std::unique_ptr<BeehiveTree_Config> beehiveTree;
};
