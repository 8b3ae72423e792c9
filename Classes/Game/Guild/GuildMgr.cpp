#include "Game/Guild/GuildMgr.h"

GuildMgr* GuildMgr::instance = nullptr;

GuildMgr* GuildMgr::share() {
    if (!instance) {
        instance = new GuildMgr();
        instance->autoDestroy();
    }
    return instance;
}

void GuildMgr::destroy() {
    delete instance;
    instance = nullptr;
}

void GuildMgr::doGetData() {}
void GuildMgr::updateTime(float) {}
void GuildMgr::clean() {}

long long GuildMgr::getBuiltSince() { return 0; }

bool GuildMgr::doQuickFinishUnlock() { return false; }

int GuildMgr::getStateGuild() { return 0; }

void GuildMgr::doOpendContext(Model*) {}

bool GuildMgr::hadInGuild() { return false; }
void GuildMgr::doPutItemToSell(const std::string&, int, int, int) {}
