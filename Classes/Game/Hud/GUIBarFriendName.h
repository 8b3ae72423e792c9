#pragma once
// The bar at the top of a visited farm: the owner's avatar with the level on a star, the farm's
// name, the owner's Facebook page and a follow button that follows or unfollows the owner.
#include <string>

#include "Gui/BaseGUI.h"

class CAvatar;
class FriendObj;
class UserInfo;

class GUIBarFriendName : public BaseGUI {
  public:
    static constexpr int BTN_FACEBOOK = 1;
    static constexpr int BTN_FOLLOW = 2;
    static constexpr int LABEL_NAME = 1;
    static constexpr int LABEL_LEVEL = 2;
    // The follow state.
    static constexpr int FOLLOW_UNKNOWN = 0;
    static constexpr int FOLLOWING = 1;
    static constexpr int NOT_FOLLOWING = 2;
    // The buttons re-arm every this many seconds.
    static constexpr float READY_PERIOD = 1.5f;

    ~GUIBarFriendName() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void refreshWithFriend(FriendObj* record);
    void refreshWithUserInfo(UserInfo* info);
    void creatAvatar(const std::string& link, int userId);
    void creatAvatarVozoz();
    void removeAvatar();
    void clean();
    void onUpdateTime(float dt);
    void doFollow();

    CAvatar* getAvatar() const { return avatar; }
    int getFollowState() const { return followState; }
    int getFollowCount() const { return followCount; }

  private:
    void placeAvatar(CAvatar* made);
    void toggleFollow();

    Image* bar = nullptr;
    Image* slot = nullptr;
    Image* defaultAvatar = nullptr;
    CAvatar* avatar = nullptr;
    LabelBM* nameLabel = nullptr;
    LabelBM* levelLabel = nullptr;
    Image* star = nullptr;
    BaseButton* btnFacebook = nullptr;
    BaseButton* btnFollow = nullptr;
    int followState = FOLLOW_UNKNOWN;
    float readyTimer = 0;
    int followCount = 0;
    bool followReady = true;
    bool facebookReady = true;
};
