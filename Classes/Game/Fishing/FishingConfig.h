#pragma once
// The fishing settings of "config/fishingConfig.json".
#include "Game/Fishing/LobsterPoolConfig.h"

class FishingConfig {
  public:
    static FishingConfig* share();

    // The lobster-pool settings, or none when the fishing settings have none.
    const LobsterPoolConfig* getLobsterPoolConfig();
    int getRubiQuickFinishFishing(long remaining);
    int getRubiQuickLobtser(long remaining);
};
