#pragma once
// The guild settings.

class GuildConfig {
  public:
    static GuildConfig* share();

    // Rubies to finish the guild house at once.
    int getRubyQuickTime(long remaining);
    // The guild house's build time in seconds.
    int getTimeUnlock();
    // Lifetime of a guild-shop offer in seconds.
    int getTimeExpriredShop();
};
