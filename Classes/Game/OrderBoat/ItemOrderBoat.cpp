/*
 * Draws one crate of the boat as a button built from stacked images: box, cover with the item
 * picture, two lids, help box, help flag, count and avatar. clean hides the parts, and each state
 * then shows those it needs, so clean has to come first. refresh sets the crate and draws its
 * state at once; closeBox plays or skips the fall of the lid, and requireHelpCloseBox plays the
 * change to a crate with help asked. These methods share the crate pointer, which is read but not
 * changed here, so its flags must be up to date before a call.
 */
#include "Game/OrderBoat/ItemOrderBoat.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/OrderBoat/CrateObject.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/DataMgr.h"
#include "Utility/FriendObj.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

namespace {
// Lid heights are fractions of the box height, measured from its centre.
constexpr float kLidClosedY = 0.327f;
constexpr float kLidOpenY = 0.8f;
constexpr float kClosedScale = 0.8f;

// The avatar address of a friend the friend lists know; none (the default picture) otherwise.
std::string avatarOfFriend(int uid) {
    // The show list is searched before the help list and the first match wins. An empty result
    // means the friend is in neither.
    if (!friendMgr) return "";
    for (const auto* list : {&friendMgr->getFriendShowList(), &friendMgr->getFriendHelpList()})
        for (const FriendObj* f : *list)
            if (f && f->uid == uid) return f->avatar;
    return "";
}
}  // namespace

ItemOrderBoat::ItemOrderBoat(int id) : BaseButton(id, new Image("guiOrderBoard/box_order.png")) {
    const float bw = boxWidth();
    const float bh = boxHeight();
    helpBox = new Image(image, "guiOrderBoard/box_order_help.png", 0, 0);
    cover = new Image(image, "guiOrderBoard/icon_cover_item.png", -0.213f * bw, -0.098f * bh);
    lid = new Image(image, "guiOrderBoard/icon_lid_box.png", 0, kLidClosedY * bh);
    helpLid = new Image(image, "guiOrderBoard/icon_lid_box_help.png", 0, kLidClosedY * bh);
    helpFlag = new Image(image, "guiOrderBoard/icon_help_order.png", 0, 0);
    helpFlag->setAnchorPointImage(eng::Point(0.5f, 0));
    // The flag is anchored at its lower edge so that it can grow upwards, and half its height is
    // taken off to keep its centre at 0.37 of the box height. With a box of 100 and a flag of 40
    // the foot is at 17 and the centre at 37.
    helpFlag->setPos(0.094f * bw, 0.37f * bh - helpFlag->getHeight() / 2);
    countLabel = LabelBM::create("", FONT_OUTLINE_SMALL);
    if (countLabel) {
        countLabel->setAnchorPoint(eng::Point(1, 0.5f));
        countLabel->setPos(0, -0.3f * bh);
        countLabel->setRotationY(15);
        image->addChild(countLabel);
    }
    // The images start out visible, so a new button hides its parts until refresh gives it a
    // crate.
    clean();
}

float ItemOrderBoat::boxWidth() const {
    return image ? image->getWidth() : 0;
}
float ItemOrderBoat::boxHeight() const {
    return image ? image->getHeight() : 0;
}

eng::Point ItemOrderBoat::worldPosition() const {
    // The image's position is in its parent's space, so the parent does the conversion. Without a
    // parent the result is a default point.
    return image && image->getParent() ? image->getParent()->convertToWorldSpace(image->getPosition())
                                       : eng::Point();
}

Image* ItemOrderBoat::closingLid() const {
    // The lid follows the crate's help flag, so the same choice holds for the fall and for the
    // closed picture.
    return crate && crate->helpAsked ? helpLid : lid;
}

void ItemOrderBoat::clean() {
    // itemPicture is null until the first addItem, hence the test. The scales are reset too,
    // because a closed crate is drawn smaller.
    for (Image* part : {lid, helpLid, cover, helpBox, itemPicture, helpFlag})
        if (part) part->setVisible(false);
    if (avatar) avatar->setVisible(false);
    if (countLabel) countLabel->setVisible(false);
    image->setScale(1);
    image->setScaleRoot(1);
}

void ItemOrderBoat::refresh(CrateObject* shown) {
    clean();
    crate = shown;
    // A null crate leaves the button with its parts hidden.
    if (!crate) return;
    if (crate->filled) {
        closingLid()->setVisible(true);
        helpBox->setVisible(crate->helpAsked);
        image->setScale(kClosedScale);
        image->setScaleRoot(kClosedScale);
    } else {
        cover->setVisible(true);
        helpBox->setVisible(crate->helpAsked);
        helpFlag->setVisible(crate->helpAsked);
        addItem(crate->itemId, crate->count);
        if (itemPicture) itemPicture->setVisible(true);
    }
    // Comes after addItem so that a newly made item picture gets the same state as the box. On a
    // friend's farm only crates with help asked can be used.
    setEnable(Game::isMyFarm() || crate->helpAsked);
    if (crate->filled && crate->helpAsked) showFillerAvatar();
    // The help box is hidden here and shown again by the next call if help was asked. For an open
    // crate that call also plays the bounce, so each refresh of such a crate replays it.
    helpBox->setVisible(false);
    doEffChangeToHelpBox();
}

void ItemOrderBoat::showFillerAvatar() {
    // Without both a friend id and a name, the player's own picture is shown as the filler.
    if (crate->friendId != 0 && !crate->friendName.empty()) {
        // The record names the friend, not his picture: the friend lists know the picture.
        setAvatar(crate->friendId, avatarOfFriend(crate->friendId));
    } else if (dataMgr) {
        setAvatar(dataMgr->getMyInfo()->getUId(), dataMgr->getMyInfo()->getAvatar());
    }
}

void ItemOrderBoat::addItem(const std::string& item, int count) {
    // The old picture is cleared before a new one is made, so repeated refreshes do not pile up
    // pictures on the cover.
    if (itemPicture) itemPicture->clear();
    itemPicture = new Image(cover, "product/" + item + ".png", 0, 0);
    itemPicture->setScale(0.5f * ScreenUtils::imageScale());
    itemPicture->setAnchorPointImage(eng::Point(0.5f, 0.4f));
    if (countLabel) {
        countLabel->setText(std::to_string(count).c_str());
        countLabel->setVisible(true);
    }
}

void ItemOrderBoat::setEnable(bool enable) {
    BaseButton::setEnable(enable);
    // The parts are separate images and are switched one by one along with the button itself.
    for (Image* part : {lid, helpLid, cover, itemPicture})
        if (part) part->setEnable(enable);
}

void ItemOrderBoat::setAvatar(int uid, const std::string& picture) {
    const std::string id = std::to_string(uid);
    // One avatar is made on first use and given a new picture afterwards. If creation fails, the
    // pointer stays null and the next call tries again.
    if (!avatar) {
        avatar = CAvatar::create(id.c_str(), picture.c_str());
        if (!avatar) return;
        avatar->setScale(0.7f * ScreenUtils::imageScale());
        avatar->setAnchorPoint(eng::Point(1, 0.9f));
        avatar->setPosition(eng::Point());
        avatar->setRotationY(20);
        image->addChild(avatar, 100);
    } else {
        avatar->setImage(id.c_str(), picture.c_str());
    }
    avatar->setVisible(true);
}

// --- Help box ---

void ItemOrderBoat::requireHelpCloseBox() {
    // Needs helpAsked to be set on the crate already; otherwise the next call returns early and
    // the parts stay hidden. The item picture and count text are those of the last addItem.
    clean();
    doEffChangeToHelpBox();
}

void ItemOrderBoat::doEffChangeToHelpBox() {
    if (!crate || !crate->helpAsked) return;
    if (crate->filled) {
        helpBox->setVisible(true);
        return;
    }
    lid->setVisible(false);
    helpLid->setVisible(false);
    for (Image* part : {cover, helpBox, helpFlag, itemPicture})
        if (part) part->setVisible(true);
    if (countLabel) countLabel->setVisible(true);
    // Stops a bounce still running, so that two sequences do not scale the box at the same time.
    image->stopAllActions();
    // The flag stays flat through the bounce, 0.2 + 3 x 0.12 = 0.56 seconds, and showBoxHelp then
    // raises it.
    helpFlag->setScaleY(0);
    image->runAction(eng::Sequence::create(eng::Ease::easeIn(eng::ScaleTo::create(0.2f, 0.8f), 2),
                                           eng::Ease::easeOut(eng::ScaleTo::create(0.12f, 1.15f), 2),
                                           eng::Ease::easeInOut(eng::ScaleTo::create(0.12f, 0.9f)),
                                           eng::Ease::easeInOut(eng::ScaleTo::create(0.12f, 1)),
                                           eng::CallFunc::create(this, &ItemOrderBoat::showBoxHelp, this)));
}

void ItemOrderBoat::showBoxHelp(eng::Node*, void*) {
    helpBox->setOpacity(0);
    helpBox->runAction(eng::FadeTo::fadeIn(0.2f));
    helpFlag->runAction(
        eng::Sequence::create(eng::ScaleTo::create(0.2f, 1, 1.2f), eng::ScaleTo::create(0.2f, 1, 1)));
}

// --- Closing ---

void ItemOrderBoat::closeBox(bool animated) {
    if (!crate) return;
    if (animated) {
        doEffCloseBox();
        return;
    }
    // Puts the lid at its resting height, since an animated close may have left it elsewhere.
    closingLid()->setPos(0, kLidClosedY * boxHeight());
    clean();
    showClosed();
}

void ItemOrderBoat::doEffCloseBox() {
    Image* falling = closingLid();
    const float bh = boxHeight();
    falling->setVisible(true);
    falling->setPos(0, kLidOpenY * bh);
    // Falls by the difference of the two heights: with a box of 100 the lid starts at 80, moves by
    // -47.3 and ends at 32.7.
    auto* drop =
        eng::Ease::easeIn(eng::MoveBy::create(0.18f, eng::Point(0, (kLidClosedY - kLidOpenY) * bh)), 1);
    // A negative count lets the lid fall but skips showBoxClose, so no closed picture, avatar or
    // reward effects follow.
    if (crate->count < 0) {
        falling->runAction(drop);
        return;
    }
    falling->runAction(
        eng::Sequence::create(drop, eng::CallFunc::create(this, &ItemOrderBoat::showBoxClose, this)));
}

void ItemOrderBoat::showClosed() {
    closingLid()->setVisible(true);
    // Expects clean to have run just before, as it only turns parts on.
    if (crate->helpAsked) helpBox->setVisible(true);
    if (crate->filled && crate->helpAsked) showFillerAvatar();
    image->setScale(kClosedScale);
    image->setScaleRoot(kClosedScale);
}

void ItemOrderBoat::showBoxClose(eng::Node*, void*) {
    // Runs when the lid has landed, and the crate may have been set to null by a refresh during
    // the fall.
    if (!crate) return;
    clean();
    showClosed();
    image->addEffectBubble();
    // The friendship points effect is played only on a friend's farm, where the player is the
    // helper.
    if (!Game::isMyFarm()) doAddFriendlyPointEff();
    doAddEffBonuItem();
    image->setScale(kClosedScale);
    image->setScaleRoot(kClosedScale);
}

void ItemOrderBoat::doAddFriendlyPointEff() {
    if (effMgr) effMgr->addEffHarvest(worldPosition(), "point", 5, 0.6f, nullptr, 2);
}

void ItemOrderBoat::doAddEffBonuItem() {
    if (!effMgr || !crate) return;
    const eng::Point at = worldPosition();
    if (!crate->itemId.empty() && crate->count > 0)
        effMgr->addEffUseItem(at, crate->itemId, -crate->count, 0, 2);
    if (crate->gold > 0) effMgr->addEffHarvest(at, "gold", crate->gold, 0.3f, nullptr, 2);
    if (crate->exp > 0) effMgr->addEffHarvest(at, "exp", crate->exp, 0.6f, nullptr, 2);
}
