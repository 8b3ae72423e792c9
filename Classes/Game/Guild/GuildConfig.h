#pragma once
// The numbers that govern guilds, read once from "config/clan.json": unlocking and building the guild
// house, founding and editing a guild, member limits by guild level, how long join requests and shop
// offers last and how many slots the guild shop has.
#include <vector>

#include "SingletonBase.h"

class GuildConfig : public SingletonBase {
  public:
    // The member limit of a guild level the table does not hold.
    static constexpr int kDefaultMaxMember = 50;

    static GuildConfig* share();
    void destroy() override;
    // Reads the file; every member is required, and a missing one is logged and reads as 0.
    void init();

    int getPriceCreateGuild() const { return priceCreateGuild; }
    int getLevelUnlock() const { return levelUnlock; }
    int getPriceUnlock() const { return priceUnlock; }
    // The guild house's build time in seconds.
    int getTimeUnlock() const { return timeUnlock; }
    // The fixed ruby price of finishing the build at once; the remaining time does not change it.
    int getRubyQuickTime(long remaining) const;
    int getTimeExpRequest() const { return timeExpRequest; }
    int getSlotShopMaxUser() const { return slotShopMaxUser; }
    // Lifetime of a guild-shop offer in seconds.
    int getTimeExpriredShop() const { return timeExpriredShop; }
    int getSlotShopMaxGuild() const { return slotShopMaxGuild; }
    int getPriceEditInfo() const { return priceEditInfo; }
    // The member limit of a guild level; 50 outside the table.
    int getMaxMemByLevel(int level) const;

  private:
    GuildConfig() = default;

    int priceCreateGuild = 0;
    int levelUnlock = 0;
    int priceUnlock = 0;
    int timeUnlock = 0;
    int rubyQuickTime = 0;
    int timeExpRequest = 0;
    int slotShopMaxUser = 0;
    int timeExpriredShop = 0;
    int slotShopMaxGuild = 0;
    int priceEditInfo = 0;
    std::vector<int> maxMemberByLevel;

    static GuildConfig* instance;
};
