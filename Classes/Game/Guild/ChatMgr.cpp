#include "Game/Guild/ChatMgr.h"

ChatMgr* ChatMgr::shared() {
    static ChatMgr instance;
    return &instance;
}

void ChatMgr::clean() {}
void ChatMgr::updateTime(float) {}
