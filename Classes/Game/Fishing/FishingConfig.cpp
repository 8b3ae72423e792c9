#include "Game/Fishing/FishingConfig.h"

FishingConfig* FishingConfig::share() {
    static FishingConfig instance;
    return &instance;
}

std::vector<std::string> FishingConfig::getListToolFish() {
    return {};
}

bool FishingConfig::isToolNetFish(const std::string& item) {
    return item == "toolfish_mystery_net" || item == "toolfish_lobster_trap" || item == "toolfish_fishing_net";
}

const LobsterPoolConfig* FishingConfig::getLobsterPoolConfig() {
    return nullptr;
}
int FishingConfig::getRubiQuickFinishFishing(long) {
    return 0;
}
int FishingConfig::getRubiQuickLobtser(long) {
    return 0;
}

int FishingConfig::getTimeUnlockFishing() { return 0; }
