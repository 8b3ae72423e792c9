#pragma once
// The friend bar: a panel that slides up from the bottom right with three tabs (friends, friends
// asking for help, followers), a horizontal list of players and a Facebook invite button. Tapping a
// player visits the farm.
#include "Gui/BaseGUI.h"

class LabelBM;
class TableViewFriend;

class GUIFriend : public BaseGUI {
  public:
    static constexpr int BTN_FRIEND = 1;
    static constexpr int IMG_BACKGROUND = 1;
    static constexpr int TAB_FRIEND = 100;
    static constexpr int TAB_HELP = 101;
    static constexpr int TAB_FOLLOWER = 102;
    static constexpr int BTN_INVITE = 103;
    static constexpr float kSlideSeconds = 0.2f;

    ~GUIFriend() override;
    void initGUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) override {}
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void moveGuiFriend();
    // Sets the open flag to `open` and flips it, so the bar ends opposite to `open`.
    void setShowFriend(bool open);
    bool isShowFriend() const { return shown; }
    void offGuiFriend();
    void refresh();
    void setCurTab(int tab);
    int getCurTab() const { return curTab; }
    bool isTabFriend() const { return curTab == TAB_FRIEND; }
    bool isShowingTabHelp() const { return curTab == TAB_HELP; }
    bool isTabFollower() const { return curTab == TAB_FOLLOWER; }
    void setEnableBtnInviteFriend(bool enable);
    void updateFrame();
    void clean() {}

    TableViewFriend* getTableFriend() const { return tableFriend; }
    LabelBM* getGuideLabel() const { return guideLabel; }

  private:
    // Where the surface rests: open at h / 2, closed at -1.5 h.
    float restY(bool open) const;
    BaseButton* addTab(int id, const char* frame, const char* labelKey, float x, float y);

    BaseButton* tabFriend = nullptr;
    BaseButton* tabHelp = nullptr;
    BaseButton* tabFollower = nullptr;
    BaseButton* friendButton = nullptr;
    Image* panel = nullptr;
    int curTab = TAB_FRIEND;
    bool shown = false;
    float barHeight = 0;
    LabelBM* guideLabel = nullptr;
    TableViewFriend* tableFriend = nullptr;
};
