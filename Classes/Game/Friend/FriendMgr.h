#pragma once
// Friends, visits and the way home.

class FriendMgr {
public:
    void backHome();
    void initGame();
    void reloadInfoFriend();
    void reloadFollowFriend();
    void refreshAvatar();
};

extern FriendMgr* friendMgr;
