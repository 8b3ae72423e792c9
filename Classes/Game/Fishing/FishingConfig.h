#pragma once
// The fishing settings of "config/fishingConfig.json".
#include <string>
#include <vector>

#include "Game/Fishing/LobsterPoolConfig.h"

class FishingConfig {
  public:
    static FishingConfig* share();
    // The row ids of "config/toolFishConfig.csv", ascending.
    std::vector<std::string> getListToolFish();
    // The two fishing nets and the lobster trap.
    static bool isToolNetFish(const std::string& item);

    // The lobster-pool settings, or none when the fishing settings have none.
    const LobsterPoolConfig* getLobsterPoolConfig();
    int getRubiQuickFinishFishing(long remaining);
    int getRubiQuickLobtser(long remaining);
    // The fishing dock's build time in seconds.
    int getTimeUnlockFishing();
};
