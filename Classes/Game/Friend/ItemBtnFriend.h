#pragma once
// The button that shows one player: a slot frame with the avatar, a level star, the name below and a
// help icon. The friend bar makes one per row; the road shop shows neighbours and buyers with it.
#include <string>

#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "engine/base/RefPtr.h"

class CAvatar;
class FriendObj;
class Image;
class LabelBM;

class ItemBtnFriend : public BaseButton {
  public:
    ItemBtnFriend(int id, bool showStar);
    ~ItemBtnFriend() override;

    // Shows a record (by its kind); nothing happens for none. The index is not used.
    void refresh(int index, const FriendObj* record);
    void setTextLevel(int level);
    // Names longer than five bytes are cut to their first five.
    void setTextName(const std::string& text);
    void setAvatar(const std::string& address, int uid, bool isNeighbour);
    void createAvatar(const std::string& address, int uid);
    void createAvatarOfVozoz();
    void createLogoVodeva();
    void removeAvatar();
    float getWidth();
    float getHeight();
    float getWidthBgItemFriend();
    void clean();

    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    Image* getStarIcon() const { return starIcon; }
    Image* getDefaultAvatar() const { return defaultAvatar; }
    Image* getNeedHelpIcon() const { return needHelpIcon; }
    CAvatar* getAvatarSprite() const { return avatarSprite; }
    const FriendObj* getFriendRecord() const { return friendRecord; }

  private:
    void placeAvatar(CAvatar* made, int zOrder);
    void showPlayerParts(bool visible);

    LabelBM* nameLabel = nullptr;
    LabelBM* levelLabel = nullptr;
    Image* starIcon = nullptr;
    CAvatar* avatarSprite = nullptr;
    Image* defaultAvatar = nullptr;
    std::string socialId;
    Image* needHelpIcon = nullptr;
    const FriendObj* friendRecord = nullptr;
    eng::RefPtr<Image> frame;
};
