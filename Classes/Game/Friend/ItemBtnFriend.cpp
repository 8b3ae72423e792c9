/*
 * Builds a row's pictures and labels once, then redraws them for whichever record it is handed.
 * refresh is the centre: it hides the player parts, picks the frame picture by the record's kind
 * and, for a player, fills in level, name and avatar. The avatar comes from one of three makers
 * that meet in placeAvatar, chosen by the record's social id. clean puts the row away and drops
 * the record, so that the next refresh can start from a known state.
 */
#include "Game/Friend/ItemBtnFriend.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/FriendObj.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "Utility/TextFit.h"
#include "Utility/Utility.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace eng;

namespace {
constexpr const char* kSlotFrame = "guiFriend/imgSlotFriend.png";
constexpr const char* kNeighbourFrame = "guiFriend/vozoz_avatar.png";

// Gives null for a kind it does not know; refresh then leaves the frame picture as it was.
const char* framePicture(const FriendObj& record) {
    switch (record.kind) {
        case FriendObj::kPlayer:
            return record.followed ? "guiFriend/img_bg_avatar.png" : kSlotFrame;
        case FriendObj::kFanPage:
            return "guiFriend/imgIconFanpage.png";
        case FriendObj::kRenewAvatar:
            return "guiFriend/imgRefreshAvatar.png";
        case FriendObj::kConnectFacebook:
            return "guiFriend/imgLogoFacebook.png";
        default:
            return nullptr;
    }
}

LabelBM* centredLabel(const char* text) {
    return LabelBM::create(text, FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
}
}  // namespace

// showStar sets just the star's first visibility, since refresh later shows or hides it by the
// record's kind.
ItemBtnFriend::ItemBtnFriend(int buttonId, bool showStar) : BaseButton(buttonId, new Image(kSlotFrame)) {
    // The frame may wait outside any scene (a pooled row), so the button keeps its own reference.
    frame = image;
    image->registerTouch();
    const float w = image->getWidth();
    const float h = image->getHeight();

    starIcon = new Image("guiFriend/imgIconStarLevel.png");
    starIcon->setPos(w / 2, -starIcon->getHeight() / 2);
    starIcon->setVisible(showStar);
    image->addChild(starIcon);
    levelLabel = centredLabel("1");
    if (levelLabel) starIcon->addChild(levelLabel);

    nameLabel = centredLabel("name");
    if (nameLabel) {
        nameLabel->setPos(0, -0.7f * h);
        image->addChild(nameLabel);
    }
    defaultAvatar = new Image("guiFriend/default_avatar.png");
    image->addChild(defaultAvatar, -2);

    needHelpIcon = new Image("guiFriend/iconNotifyNeedHelpFriend.png");
    // Sets the icon near the top left corner, sticking out sideways by a quarter of its width:
    // with w = 80, h = 90 and a 40 by 40 icon it lands at (-30, 25).
    needHelpIcon->setPos(-w / 2 + 0.25f * needHelpIcon->getWidth(), h / 2 - needHelpIcon->getHeight() / 2);
    needHelpIcon->setVisible(false);
    image->addChild(needHelpIcon);
}

ItemBtnFriend::~ItemBtnFriend() {
    friendRecord = nullptr;
}

void ItemBtnFriend::showPlayerParts(bool visible) {
    starIcon->setVisible(visible);
    if (nameLabel) nameLabel->setVisible(visible);
    if (levelLabel) levelLabel->setVisible(visible);
    defaultAvatar->setVisible(visible);
}

// Hides everything a former record may have shown before drawing the new one, because rows are
// reused across kinds. Without a record the row stays untouched.
void ItemBtnFriend::refresh(int, const FriendObj* record) {
    if (!record) return;
    showPlayerParts(false);
    needHelpIcon->setVisible(false);
    if (avatarSprite) avatarSprite->setVisible(false);
    if (const char* frame = framePicture(*record)) image->replaceTexture(frame);
    // Keeps the pointer, not a copy, so the record has to live until the next refresh or clean.
    friendRecord = record;
    if (record->kind != FriendObj::kPlayer) return;

    showPlayerParts(true);
    socialId = record->socialId;
    if (levelLabel) levelLabel->setText(std::to_string(record->level).c_str());
    setTextName(record->name);
    // The old avatar goes first because placeAvatar overwrites avatarSprite without detaching what
    // it pointed to.
    removeAvatar();
    if (socialId == FriendObj::kNoSocialId) {
        createAvatarOfVozoz();
    } else if (socialId == FriendObj::kConnectPlaceholderId) {
        createLogoVodeva();
        // The logo is not among the player parts, so it stays visible while star, name, level and
        // default avatar go.
        showPlayerParts(false);
    } else {
        setAvatar(record->avatar, record->uid, false);
    }
    needHelpIcon->setVisible(record->needHelp);
}

void ItemBtnFriend::setTextLevel(int level) {
    if (!levelLabel) return;
    levelLabel->setText((utility ? utility->pointNumber(level) : std::to_string(level)).c_str());
}

void ItemBtnFriend::setTextName(const std::string& text) {
    if (!nameLabel) return;
    // The whole name where it fits under the slot, written smaller if need be; a name longer still
    // loses whole characters at its end. Its room is the row's own width (the slot and the star at its
    // side), centred under the slot: wider, it runs under the next row or out of the list.
    const float room = frame ? frame->getWidth() + starIcon->getWidth() / 2 : 0.0f;
    textfit::fitOrCut(nameLabel, text, room);
}

void ItemBtnFriend::setAvatar(const std::string& address, int uid, bool isNeighbour) {
    if (isNeighbour) {
        if (!avatarSprite)
            createAvatarOfVozoz();
        else if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(kNeighbourFrame))
            avatarSprite->setSpriteFrame(frame);
        return;
    }
    // An avatar already present is given the new picture in place, which keeps its position, scale
    // and z order.
    if (!avatarSprite)
        createAvatar(address, uid);
    else
        avatarSprite->setImage(std::to_string(uid).c_str(), address.c_str());
}

void ItemBtnFriend::placeAvatar(CAvatar* made, int zOrder) {
    if (!made) return;
    avatarSprite = made;
    avatarSprite->setAnchorPoint(Point(0.5f, 0.5f));
    avatarSprite->setPosition(Point(0, 0));
    avatarSprite->setScale(ScreenUtils::imageScale());
    image->addChild(avatarSprite, zOrder);
}

void ItemBtnFriend::createAvatar(const std::string& address, int uid) {
    placeAvatar(CAvatar::create(std::to_string(uid).c_str(), address.c_str()), -1);
}

// Shares z order -1 with a normal avatar, one above the default avatar at -2, whereas the logo
// goes to 1.
void ItemBtnFriend::createAvatarOfVozoz() {
    placeAvatar(CAvatar::createWithSpriteFrame(kNeighbourFrame), -1);
}

void ItemBtnFriend::createLogoVodeva() {
    placeAvatar(CAvatar::createWithSpriteFrame("guiFriend/imgLogoFacebook.png"), 1);
}

void ItemBtnFriend::removeAvatar() {
    if (avatarSprite) avatarSprite->removeFromParent();
    avatarSprite = nullptr;
}

// A player row is wider than its frame, as the star is centred on the right edge: frame 80 and
// star 30 give 95. The other kinds hide the star and count the frame alone. The range test relies
// on their enum values lying together.
float ItemBtnFriend::getWidth() {
    const bool framed = friendRecord && friendRecord->kind >= FriendObj::kFanPage &&
                        friendRecord->kind <= FriendObj::kConnectFacebook;
    if (framed) return image->getWidth();
    return image->getWidth() + starIcon->getWidth() / 2;
}

float ItemBtnFriend::getHeight() {
    return image->getHeight();
}

float ItemBtnFriend::getWidthBgItemFriend() {
    return image->getWidth();
}

void ItemBtnFriend::clean() {
    setVisible(false);
    image->removeEffTint();
    // The placeholder row hid its player parts, so they are shown again here; clearing socialId
    // keeps a second clean from repeating that.
    if (socialId == FriendObj::kConnectPlaceholderId) {
        showPlayerParts(true);
        socialId.clear();
    }
    friendRecord = nullptr;
}
