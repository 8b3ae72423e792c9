/*
 * Draws one slot of the guild shop, which shows either goods with a price or a finished sale with
 * its buyer. The constructor creates the parts for both states at once, and the other methods
 * switch their visibility. Call clean before refilling a slot, because refresh and addBuyer do not
 * hide everything the other state or an earlier filling may have shown. addBuyer comes after
 * refresh, since it hides the icon and price tag that refresh turns on.
 */
#include "Game/Guild/BtnShopGuild.h"

#include <algorithm>

#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/TextFit.h"
#include "Utility/Utility.h"

using eng::Point;

namespace {
LabelBM* makeLabel(eng::Node* parent, const std::string& text, FontType font, const Point& at,
                   const Point& anchor) {
    LabelBM* l = LabelBM::create(text.c_str(), font);
    // Callers keep the null, so each use of a label made here has to check for it.
    if (!l) return nullptr;
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    parent->addChild(l);
    return l;
}
}  // namespace

BtnShopGuild::BtnShopGuild() : BaseButton(0, new Image("guiRoadShop/slot.png")) {
    const float w = image->getWidth();
    const float h = image->getHeight();
    imgItem = new Image(image, "icon_none.png", 0, 0.15f * h);
    // Hung from its top-left corner inside the slot's corner: standing on 0.36 of the height it rose
    // over the slot's top edge.
    lbNum = makeLabel(image, "x1", FONT_OUTLINE_SMALL, Point(-0.4f * w, 0.46f * h), Point(0, 1));
    imgPriceTag = new Image(image, "guiRoadShop/bg_price.png", 0, 0);
    // Puts the tag's lower edge on the slot's: with a slot height of 200 and a tag height of 40,
    // the centre is at -80.
    imgPriceTag->setPos(0.07f * w, -h / 2 + imgPriceTag->getHeight() / 2);
    auto* tagGold = new Image(imgPriceTag, "guiInfo/icon_gold_small.png", 0, 0);
    tagGold->setPos(imgPriceTag->getWidth() / 2 - tagGold->getWidth(), -0.05f * imgPriceTag->getHeight());
    // Anchored at its right edge beside the coin, so longer prices grow to the left and do not
    // cover it.
    lbPrice = makeLabel(
        imgPriceTag, "0", FONT_OUTLINE_SMALL,
        Point(tagGold->getPositionX() - 0.6f * tagGold->getWidth(), -0.05f * imgPriceTag->getHeight()),
        Point(1, 0.5f));
    if (lbPrice) lbPrice->setRotation(10);
    imgAvatarFrame = new Image(image, "guiFriend/imgSlotFriend.png", 0, 0.2f * h);
    // Needs imgAvatarFrame to exist already, as the avatar becomes its child.
    createAvatar("sample", 123);
    lbNameBuyer = makeLabel(image, "name", FONT_SMALL,
                            Point(0, imgAvatarFrame->getPositionY() - 0.6f * imgAvatarFrame->getHeight()),
                            Point(0.5f, 0.5f));
    lbSold = makeLabel(image, CCLocalizedString("text_sold"), FONT_OUTLINE_SMALL, Point(-0.2f * w, 0.45f * h),
                       Point(0.5f, 0.5f));
    if (lbSold) lbSold->setRotation(-15);
    imgGold = new Image(image, "guiInfo/icon_gold_small.png", 0.2f * w, -0.3f * h);
    lbMoney = makeLabel(image, "0", FONT_OUTLINE_SMALL,
                        Point(0.2f * w - 0.8f * imgGold->getWidth(), -0.3f * h), Point(1, 0.5f));
    imgLevelLock = new Image(image, "guiRoadShop/bg_not_enough_level.png", 0, -0.3f * h);
    // The width limit wraps the message inside the lock banner.
    lbLevelLock =
        LabelBM::create("", FONT_OUTLINE_SMALL, 0.9f * imgLevelLock->getWidth(), eng::TextHAlignment::Center);
    if (lbLevelLock) {
        lbLevelLock->setAnchorPoint(Point(0.5f, 0.5f));
        imgLevelLock->addChild(lbLevelLock);
    }
    imgLevelLock->setVisible(false);
}

void BtnShopGuild::clean() {
    // Undoes the disabling that refresh applies to the player's own unsold goods.
    setEnable(true);
    for (eng::Node* part :
         std::initializer_list<eng::Node*>{lbNum, lbPrice, imgItem, imgAvatarFrame, lbNameBuyer, imgPriceTag,
                                           lbSold, imgGold, lbMoney, imgLevelLock})
        if (part) part->setVisible(false);
}

void BtnShopGuild::refresh(int price, int num, const std::string& icon, bool ownUnsold, int levelItem) {
    // A price of 0 leaves the label as it was, hidden after clean, while the tag itself is still
    // shown below.
    if (price != 0 && lbPrice && utility) {
        lbPrice->setText(utility->pointNumber(price).c_str());
        lbPrice->setVisible(true);
    }
    if (num > 0 && lbNum) {
        lbNum->setText(("x" + std::to_string(num)).c_str());
        lbNum->setVisible(true);
    }
    // Removes the previous icon's scale, so that the new picture is measured at its own size.
    imgItem->setScale(1);
    imgItem->setImage(icon);
    // The larger factor is taken, so the icon covers at least 40% of the slot both ways: a 50x50
    // icon in a 200x100 slot gets max(1.6, 0.8) = 1.6 and becomes 80x80.
    if (imgItem->getWidth() > 0 && imgItem->getHeight() > 0)
        imgItem->setScale(std::max(0.4f * image->getWidth() / imgItem->getWidth(),
                                   0.4f * image->getHeight() / imgItem->getHeight()));
    imgItem->setVisible(true);
    setEnable(!ownUnsold);
    imgPriceTag->setVisible(true);
    showNotifyLevelUnlock(levelItem);
}

void BtnShopGuild::showNotifyLevelUnlock(int levelItem) {
    // Without dataMgr the level counts as 0, which locks anything that needs level 1 or more. A
    // level equal to the required one unlocks.
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    if (level < levelItem) {
        std::string text = CCLocalizedString("text_not_enough_level_road_shop");
        const size_t at = text.find("%LEVEL%");
        // 7 is the length of "%LEVEL%". A translation without the placeholder is shown unchanged.
        if (at != std::string::npos) text.replace(at, 7, std::to_string(levelItem));
        if (lbLevelLock) lbLevelLock->setText(text.c_str());
        imgLevelLock->setVisible(true);
        touchable = false;
    } else {
        imgLevelLock->setVisible(false);
        touchable = true;
    }
}

void BtnShopGuild::addBuyer(int uIdBuyer, const std::string& nameBuyer, const std::string& avatarBuyer,
                            int money) {
    imgItem->setVisible(false);
    // Hides the price and its coin as well, since they are children of the tag.
    imgPriceTag->setVisible(false);
    if (lbNum) lbNum->setVisible(false);
    imgAvatarFrame->setVisible(true);
    setAvatar(avatarBuyer.c_str(), uIdBuyer);
    if (lbNameBuyer) {
        textfit::fitOrCut(lbNameBuyer, nameBuyer, 0.9f * image->getWidth());
        lbNameBuyer->setVisible(true);
    }
    if (lbSold) lbSold->setVisible(true);
    imgGold->setVisible(true);
    if (lbMoney && utility) {
        lbMoney->setText(utility->pointNumber(money).c_str());
        lbMoney->setVisible(true);
    }
}

void BtnShopGuild::setAvatar(const char* url, int uId) {
    if (imgAvatar) {
        imgAvatar->setImage(std::to_string(uId).c_str(), url);
        return;
    }
    createAvatar(url, uId);
}

void BtnShopGuild::createAvatar(const char* url, int uId) {
    imgAvatar = CAvatar::create(std::to_string(uId).c_str(), url);
    if (!imgAvatar) return;
    imgAvatar->setAnchorPoint(Point(0.5f, 0.5f));
    // The negative order draws the avatar behind its frame, and as a child it is shown and hidden
    // together with it.
    imgAvatarFrame->addChild(imgAvatar, -1);
}
