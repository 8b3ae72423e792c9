#include "Game/Social/FacebookMgr.h"

void FacebookMgr::login() {}

void FacebookMgr::inviteFriend() {}

void FacebookMgr::setInfoDataFriendVuri(ReceiveGetInfoFriendFacebook*) {}

void FacebookMgr::requestUpdateFriendAvatars(const std::vector<std::string>&) {}
