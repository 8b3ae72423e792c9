#include "Game/Friend/FriendMgr.h"

FriendMgr* friendMgr = nullptr;

void FriendMgr::backHome() {}
void FriendMgr::initGame() {}
void FriendMgr::reloadInfoFriend() {}
void FriendMgr::reloadFollowFriend() {}
void FriendMgr::refreshAvatar() {}
