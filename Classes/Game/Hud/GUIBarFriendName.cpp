#include "Game/Hud/GUIBarFriendName.h"

void GUIBarFriendName::initGUI() {
    hide();
}

void GUIBarFriendName::onUpdateTime(float dt) {}

void GUIBarFriendName::refreshWithUserInfo(UserInfo* info) {}

void GUIBarFriendName::refreshWithFriend(FriendObj* record) {}
