/*
 * Lays the bar out once, hidden, and fills and shows it on each refresh from either a friend
 * record or a user's info. Only the user-info path offers the follow button and loads the follow
 * state and count. A tap disarms its button, changes the local state and count at once, and hands
 * the wish to friendMgr; the state then returns to unknown, so the next tap asks friendMgr again.
 * onUpdateTime() re-arms the buttons.
 */
#include "Game/Hud/GUIBarFriendName.h"

#include <algorithm>

#include "Effect/EffectMgr.h"
#include "Game/Friend/FriendMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/ScreenUtils.h"
#include "Utility/UserInfo.h"
#include "engine/director/Director.h"

using namespace eng;

void GUIBarFriendName::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    bar = addImage("guiFriend/bgFriendNameBar.png", 1, 0, 0);
    background = bar;
    float w = bar->getWidth();
    setPos(visible.width / 2, visible.height - bar->getHeight() / 2);
    bar->setPos(0.05f * w, 0);

    slot = addImage("guiFriend/imgSlotFriend.png", 2, 0, 0);
    slot->setPos(bar->getPositionX() - w / 2 + 0.35f * slot->getWidth(), 0);
    defaultAvatar = new Image("guiFriend/default_avatar.png");
    // The default picture lies at -2, below the avatar that placeAvatar() adds at -1, so it shows
    // while the slot has no avatar.
    slot->addChild(defaultAvatar, -2);

    star = addImage("guiFriend/imgIconStarLevel.png", 3, 0, 0);
    star->setPos(slot->getPositionX() + slot->getWidth() / 2,
                 slot->getPositionY() - 0.3f * slot->getHeight());
    levelLabel = addLabelBM(LABEL_LEVEL, "00", FONT_OUTLINE_SMALL, star->getWidth());
    if (levelLabel) {
        levelLabel->setAnchorPoint(Point(0.5f, 0.5f));
        levelLabel->setPos(star->getPositionX(), star->getPositionY());
    }
    btnFacebook = addButton(BTN_FACEBOOK, "guiFriend/btn_facebook_visit.png");
    if (btnFacebook) {
        btnFacebook->setPosition(bar->getPositionX() + 0.38f * w, 0);
        btnFacebook->addBehavior(new BubbleBehavior());
    }
    btnFollow = addButton(BTN_FOLLOW, "guiFriend/btn_follow.png");
    // The follow button is placed from the Facebook button, so it needs both to exist.
    if (btnFollow && btnFacebook) {
        btnFollow->setPosition(btnFacebook->image->getPositionX() - 1.5f * btnFacebook->image->getWidth(), 0);
        btnFollow->addBehavior(new BubbleBehavior());
    }
    // The name is centred on the bar but kept between the level star and the follow button: a name
    // as wide as most of the bar would run under both.
    const float centre = bar->getPositionX();
    // A centred name grows equally to both sides, so each limit is twice the distance from the
    // centre to a neighbour's near edge. With a bar 400 wide the centre is 20 and the start value
    // 340; a star ending at -140 allows 320, a follow button starting at 120 allows 200, so the
    // name gets 200.
    float room = 0.85f * w;
    if (star) room = std::min(room, 2 * (centre - (star->getPositionX() + star->getWidth() / 2)));
    if (btnFollow)
        room = std::min(room,
                        2 * (btnFollow->image->getPositionX() - btnFollow->image->getWidth() / 2 - centre));
    // The floor, 80 on a bar 400 wide, keeps the width positive even when the neighbours leave no
    // room.
    nameLabel = addLabelBM(LABEL_NAME, "name", FONT_OUTLINE_LARGE, std::max(room, 0.2f * w));
    if (nameLabel) {
        nameLabel->setAnchorPoint(Point(0.5f, 0.5f));
        nameLabel->setPos(centre, bar->getPositionY());
    }
    hide();
}

// Needs initGUI() to have made the slot. The member is overwritten, so removeAvatar() must come
// first when an avatar is present; otherwise the old one stays in the slot with no pointer left to
// remove it.
void GUIBarFriendName::placeAvatar(CAvatar* made) {
    if (!made || !slot) return;
    avatar = made;
    avatar->setScale(ScreenUtils::imageScale());
    avatar->setAnchorPoint(Point(0.5f, 0.5f));
    avatar->setPosition(Point(0, 0));
    slot->addChild(avatar, -1);
}

void GUIBarFriendName::creatAvatar(const std::string& link, int userId) {
    placeAvatar(CAvatar::create(std::to_string(userId).c_str(), link.c_str()));
}

void GUIBarFriendName::creatAvatarVozoz() {
    placeAvatar(CAvatar::createWithSpriteFrame("guiFriend/vozoz_avatar.png"));
}

void GUIBarFriendName::removeAvatar() {
    if (avatar) avatar->removeFromParent();
    // Cleared because the slot may have held the last reference to the avatar.
    avatar = nullptr;
}

// Runs before each refill: the follow button stays hidden unless refreshWithUserInfo() brings it
// back.
void GUIBarFriendName::clean() {
    if (btnFollow) btnFollow->setVisible(false);
    removeAvatar();
}

// A null record leaves the bar as it was. The Facebook button keeps its last enabled state, which
// this path does not set.
void GUIBarFriendName::refreshWithFriend(FriendObj* record) {
    if (!record) return;
    clean();
    if (record->socialId == FriendObj::kNoSocialId) {
        creatAvatarVozoz();
    } else {
        creatAvatar(record->avatar, record->uid);
    }
    if (levelLabel) levelLabel->setText(std::to_string(record->level).c_str());
    if (nameLabel) nameLabel->setText(record->farmName.c_str());
    show();
}

void GUIBarFriendName::refreshWithUserInfo(UserInfo* info) {
    if (!info) return;
    clean();
    int uid = info->getUId();
    if (uid == FriendObj::kNeighbourId) {
        creatAvatarVozoz();
    } else {
        creatAvatar(info->getAvatar(), uid);
    }
    int level = info->getLevel();
    // When friendMgr has an entry for this user, its level replaces the one from the user info.
    if (friendMgr) {
        if (FriendObj* entry = friendMgr->getObjectFriendNpc(uid)) level = entry->level;
    }
    if (levelLabel) levelLabel->setText(std::to_string(level).c_str());
    if (nameLabel) nameLabel->setText(info->getFarmName().c_str());
    if (btnFacebook) btnFacebook->setEnable(info->canVisitFacebook());

    // Stays unknown when the button is not offered; the count is then left at its earlier value
    // too.
    followState = FOLLOW_UNKNOWN;
    if (friendMgr && btnFollow && !friendMgr->isFriendOwner(uid) && !friendMgr->isNpcFriendOwner(uid)) {
        btnFollow->image->removeEffTint();
        btnFollow->setVisible(true);
        if (friendMgr->isFriendFollowing(uid)) {
            followState = FOLLOWING;
        } else {
            followState = NOT_FOLLOWING;
            // The tint invites a follow, so it is added only when the owner is not yet followed
            // and the limit leaves room.
            if (!friendMgr->isMaxFollowing()) btnFollow->image->addEffTint();
        }
        followCount = friendMgr->getNumFriendFollowing();
    }
    followReady = true;
    facebookReady = true;
    show();
}

void GUIBarFriendName::onButtonRelease(int id, Touch*) {
    if (id == BTN_FACEBOOK && facebookReady) {
        // Disarmed before the call, so a repeated tap does nothing until the button is re-armed.
        facebookReady = false;
        if (friendMgr) friendMgr->doVisitFacebook();
    } else if (id == BTN_FOLLOW && followReady) {
        toggleFollow();
    }
}

// Flips the follow state locally without waiting for a reply. Unfollowing lowers followCount by
// one, following raises it by one, and both end in doFollow().
void GUIBarFriendName::toggleFollow() {
    followReady = false;
    Size visible = Director::getInstance()->getVisibleSize();
    Point textAt(visible.width / 2, 0.6f * visible.height);
    if (btnFollow) btnFollow->image->removeEffTint();
    UserInfo* shown = dataMgr ? dataMgr->getCurrentInfo() : nullptr;
    // The state is unknown after an earlier toggle, so it is read afresh for the user now shown.
    // If it cannot be read, neither branch below runs and doFollow() sends nothing.
    if (followState == FOLLOW_UNKNOWN && friendMgr && shown) {
        followState = friendMgr->isFriendFollowing(shown->getUId()) ? FOLLOWING : NOT_FOLLOWING;
    }
    auto floatText = [&](const char* key) {
        if (effMgr) effMgr->addEffText(textAt, CCLocalizedString(key, key), 3);
    };
    if (followState == FOLLOWING) {
        followState = NOT_FOLLOWING;
        floatText("text_defollow_friend");
        --followCount;
    } else if (followState == NOT_FOLLOWING) {
        if (FriendMgr::isMaxFollowing(followCount)) {
            floatText("text_max_follow_friend");
            // At the limit it leaves before doFollow(): the count is unchanged and nothing is
            // passed on.
            return;
        }
        ++followCount;
        floatText("text_follow_friend");
        followState = FOLLOWING;
    }
    doFollow();
}

// Passes on the state already flipped by toggleFollow(): true asks to follow, false to unfollow.
// Resetting to unknown also makes a second call without a new toggle do nothing.
void GUIBarFriendName::doFollow() {
    if (followState == FOLLOW_UNKNOWN) return;
    if (friendMgr) friendMgr->doFollowAndDefollowingCurUser(followState == FOLLOWING);
    followState = FOLLOW_UNKNOWN;
}

// The timer runs on while the bar is visible and is not restarted by a tap, so READY_PERIOD is
// roughly the longest wait: a tap 1.4 seconds into the period is re-armed about 0.1 seconds later.
// A hidden bar stops the clock.
void GUIBarFriendName::onUpdateTime(float dt) {
    if (!isVisible()) return;
    readyTimer += dt;
    if (readyTimer > READY_PERIOD) {
        readyTimer = 0;
        followReady = true;
        facebookReady = true;
    }
}
