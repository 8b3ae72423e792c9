#include "Game/Friend/GUIFriend.h"

void GUIFriend::initGUI() {
    hide();
}

void GUIFriend::updateFrame() {}

void GUIFriend::offGuiFriend() {}

void GUIFriend::refresh() {}

void GUIFriend::setEnableBtnInviteFriend(bool) {}

bool GUIFriend::isShowFriend() { return showFriend; }

void GUIFriend::setShowFriend(bool open) { showFriend = !open; }
