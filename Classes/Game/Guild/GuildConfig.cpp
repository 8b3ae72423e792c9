#include "Game/Guild/GuildConfig.h"

GuildConfig* GuildConfig::share() {
    static GuildConfig instance;
    return &instance;
}

int GuildConfig::getRubyQuickTime(long) {
    return 0;
}

int GuildConfig::getTimeUnlock() { return 0; }

int GuildConfig::getTimeExpriredShop() { return 0; }
