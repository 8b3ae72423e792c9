#pragma once
#include "Gui/BaseGUI.h"

class FriendObj;
class UserInfo;

// Declared for the screen manager and the session; the main HUD and common dialogs feature builds it.
class GUIBarFriendName : public BaseGUI {
public:
    void initGUI() override;
    void onUpdateTime(float dt);
    void refreshWithUserInfo(UserInfo* info);
    void refreshWithFriend(FriendObj* record);
};
