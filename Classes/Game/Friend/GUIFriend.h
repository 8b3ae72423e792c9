#pragma once
#include "Gui/BaseGUI.h"

// Declared for the screen manager and the session; the friends, visits and social login feature builds it.
class GUIFriend : public BaseGUI {
public:
    void initGUI() override;
    void updateFrame();
    // Closes the friend bar.
    void offGuiFriend();
    // Redraws the rows from the friend manager's lists.
    void refresh();
    void setEnableBtnInviteFriend(bool enable);
    // Whether the bar is open; setShowFriend(open) flips the bar from the state `open`.
    bool isShowFriend();
    void setShowFriend(bool open);

private:
    bool showFriend = false;
};
