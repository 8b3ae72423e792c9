#pragma once
// The guild manager: the player's guild, its data and its clock.
#include "SingletonBase.h"

class GuildMgr : public SingletonBase {
public:
    static GuildMgr* share();
    void destroy() override;

    void doGetData();
    void updateTime(float dt);
    void clean();

private:
    GuildMgr() = default;
    static GuildMgr* instance;
};
