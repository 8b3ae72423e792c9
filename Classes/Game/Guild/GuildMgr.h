#pragma once
// The guild manager: the player's guild, its data and its clock.
#include <string>

#include "SingletonBase.h"

class Model;

class GuildMgr : public SingletonBase {
public:
    static GuildMgr* share();
    void destroy() override;

    void doGetData();
    void updateTime(float dt);
    void clean();
    // The guild house's build start.
    long long getBuiltSince();
    // Unless a request is pending and when the rubies suffice, sends the quick finish 23014; true when sent.
    bool doQuickFinishUnlock();
    // 4 once the guild house is open.
    int getStateGuild();
    // Opens the progress window of the guild house while it is being built.
    void doOpendContext(Model* house);
    // Whether the player belongs to a guild.
    bool hadInGuild();
    // Puts the own offer into a slot of the guild shop, taking the items out of the stores.
    void doPutItemToSell(const std::string& item, int count, int price, int slot);

private:
    GuildMgr() = default;
    static GuildMgr* instance;
};
