#include "Game/Social/SocialMgr.h"

SocialMgr* SocialMgr::shared() {
    static SocialMgr instance;
    return &instance;
}

bool SocialMgr::isConnectedSocial(int) { return false; }

void SocialMgr::checkConnectedSocialInitGame(int) {}

void SocialMgr::loadInfoSocialInit() {}

UserSocialBase* SocialMgr::getUserSocial(int) { return nullptr; }

void SocialMgr::logOutSocial(int) {}

void SocialMgr::reloadInfoFriend() {}
