/*
 * Builds a slot's labels and pictures once, hidden, and then turns one shop record into the set
 * that should be seen. An update first hides everything, then shows the parts for one state: free,
 * sold or on sale. The item icon is the exception to this reuse, because it is created anew for
 * the item on sale. Positions are fractions of the width and height given at creation, so the view
 * must be initialised before its first update.
 */
#include "Game/RoadShop/ItemGuiRoadShop.h"

#include <algorithm>
#include <cmath>

#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Friend/ItemBtnFriend.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"

using namespace eng;

namespace {
const char* const kGoldIcon = "guiRoadShop/gold_icon.png";

// Returns null when the label can't be created, so what comes back is checked before use.
LabelBM* centred(const std::string& text, FontType font, float width = -1) {
    LabelBM* label = LabelBM::create(text.c_str(), font, width, TextHAlignment::Center);
    if (label) label->setAnchorPoint(Point(0.5f, 0.5f));
    return label;
}

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

// A view whose initialisation fails is deleted here and the caller gets null. A good one is
// autoreleased, so the caller must add it to a parent or retain it to keep it.
ItemGuiRoadShop* ItemGuiRoadShop::create(int slot, float w, float h) {
    auto* view = new ItemGuiRoadShop();
    if (!view->initItem(slot, w, h)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ItemGuiRoadShop::~ItemGuiRoadShop() = default;

bool ItemGuiRoadShop::initItem(int slotNumber, float width, float height) {
    if (!init()) return false;
    slot = slotNumber;
    w = width;
    h = height;
    // Skips a null node, so a picture that failed to load is missing from the slot without
    // stopping the rest of the layout.
    auto place = [this](Node* node, float x, float y, int z = 0) {
        if (!node) return;
        node->setPosition(x, y);
        addChild(node, z);
    };
    countLabel = centred("0x", FONT_OUTLINE_LARGE);
    place(countLabel, -0.28f * w, 0.37f * h);
    // Wide enough for two words a line: "Put on sale" broke into three lines of a word each.
    createSaleLabel = centred(localized("text_create_new_sale"), FONT_LARGE, 0.8f * w);
    place(createSaleLabel, 0, 0.164f * h);
    priceTag = new Image("guiRoadShop/bg_price.png");
    place(priceTag, 0.23f * w, -0.26f * h, 2);
    priceLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, kGoldIcon, false);
    if (priceLabel) {
        priceLabel->setAnchorPoint(Point(0.5f, 0.5f));
        priceLabel->setRotation(15);
        // The price hangs on the tag and not on the view, so it moves, hides and shows together
        // with the tag.
        priceTag->addChild(priceLabel);
    }
    buyerAvatar = std::make_unique<ItemBtnFriend>(0, false);
    buyerAvatar->addBehavior(new BubbleBehavior());
    place(buyerAvatar->image, 0, 0.2f * h);
    soldMoneyLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, kGoldIcon, false);
    if (soldMoneyLabel) soldMoneyLabel->setAnchorPoint(Point(0.5f, 0.5f));
    place(soldMoneyLabel, 0, -0.32f * h);
    advertMarker = CScaleSprite::create("guiRoadShop/ads.png");
    place(advertMarker, -0.4f * w, -0.26f * h);
    levelBackground = CScaleSprite::create("guiRoadShop/bg_not_enough_level.png");
    place(levelBackground, 0, -0.3f * h);
    levelLabel = centred("", FONT_OUTLINE_SMALL, 0.7f * w);
    place(levelLabel, 0, -0.3f * h, 1);
    soldLabel = centred(localized("text_sold"), FONT_OUTLINE_LARGE);
    if (soldLabel) soldLabel->setRotation(-20);
    place(soldLabel, -0.23f * w, 0.4f * h);
    // A new view shows nothing until its first update.
    hideAll();
    return true;
}

// The price label is not in the list because hiding its tag hides it too. The icon may still be
// null here, as it is on the first call.
void ItemGuiRoadShop::hideAll() {
    for (Node* node :
         std::initializer_list<Node*>{countLabel, createSaleLabel, priceTag, soldMoneyLabel, advertMarker,
                                      levelBackground, levelLabel, soldLabel, icon})
        if (node) node->setVisible(false);
    hideAvatar();
}

void ItemGuiRoadShop::hideAvatar() {
    if (buyerAvatar) buyerAvatar->setVisible(false);
}

// A null record leaves the slot blank. On another player's farm a free or a sold slot is blank as
// well, since the sale text, the buyer and the gold are for the owner.
void ItemGuiRoadShop::update(const RoadShopItem* record) {
    hideAll();
    if (!record) return;
    const bool own = Game::isMyFarm();
    if (record->count == 0) {
        if (own && createSaleLabel) createSaleLabel->setVisible(true);
        return;
    }
    // Without a config the needed level is 0, so the level notice stays away and the price is
    // shown.
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    const int needed = config ? config->getLevelItem(record->itemId) : 0;
    if (record->sold) {
        if (own) {
            if (soldLabel) soldLabel->setVisible(true);
            if (soldMoneyLabel) {
                soldMoneyLabel->setNumItem(record->price);
                soldMoneyLabel->setVisible(true);
            }
            initAvatar(record->buyerId, record->buyerAvatar, record->buyerName);
        }
    } else {
        if (countLabel) {
            countLabel->setText((std::to_string(record->count) + "x").c_str());
            countLabel->setVisible(true);
        }
        initItemSprite(record->itemId);
        // The notice takes the place of the price. For an item of level 12 and a player of level 9
        // the slot shows count, icon and notice, but no tag.
        if (level < needed) {
            showNoticeNotEnoughLevel(needed);
        } else {
            if (advertMarker) advertMarker->setVisible(record->advertised && own);
            if (priceLabel) {
                priceLabel->setNumItem(record->price);
                // Must follow setNumItem, because the fit measures the text just written.
                fitPriceOnTag();
            }
            if (priceTag) priceTag->setVisible(true);
        }
    }
    // Comes last so that it overrides the choice above: a decoration with a timed effect shows no
    // advert marker even while it is advertised.
    if (advertMarker && DecoMgr::shared()->getDecoEff(record->itemId)) advertMarker->setVisible(false);
}

// Replaces the icon instead of changing its picture. The pointer is cleared at once, so that
// hideAll never touches the removed sprite if the new one can't be created.
void ItemGuiRoadShop::initItemSprite(const std::string& item) {
    if (icon) {
        icon->removeFromParent();
        icon = nullptr;
    }
    icon = CScaleSprite::create(RoadShopItem::iconOf(item).c_str());
    if (!icon) return;
    icon->setAnchorPoint(Point(0.5f, 0.5f));
    icon->setPosition(0, 0.164f * h);
    // Only measured, to size the icon against the slot; it is not added to the view.
    CScaleSprite* slotPicture = ResMgr::getSprite("guiRoadShop/slot.png");
    const float iw = icon->getContentSize().width;
    const float ih = icon->getContentSize().height;
    if (slotPicture && iw > 0 && ih > 0) {
        const Size s = slotPicture->getContentSize();
        // The larger ratio wins, so both sides reach at least 0.4 of the slot's. With a slot of
        // 200 by 200 and an icon of 100 by 160 the ratios are 0.8 and 0.5; at 0.8 the icon becomes
        // 80 by 128. The check above keeps an empty picture from dividing by zero.
        icon->setScale(std::max(0.4f * s.width / iw, 0.4f * s.height / ih));
    }
    addChild(icon);
}

void ItemGuiRoadShop::initAvatar(int buyerId, const std::string& avatar, const std::string& name) {
    if (!buyerAvatar) return;
    buyerAvatar->setVisible(true);
    buyerAvatar->setAvatar(avatar, buyerId, false);
    buyerAvatar->setTextName(name);
}

void ItemGuiRoadShop::showNoticeNotEnoughLevel(int level) {
    if (levelBackground) levelBackground->setVisible(true);
    if (!levelLabel) return;
    std::string text = localized("text_not_enough_level_road_shop");
    CStringUtils::replace(text, "%LEVEL%", level);
    levelLabel->setText(text.c_str());
    levelLabel->setVisible(true);
}

// The height of the turned text is its width times the sine plus its letter height times the
// cosine of the angle. A price of 100 by 30 at 15 degrees rises about 25.9 + 20.3 = 46.2; on a tag
// 40 high the room is 40 - 6 = 34, so the scale becomes about 0.74. The scale starts from 1 again
// each time, so a short price after a long one returns to full size.
void ItemGuiRoadShop::fitPriceOnTag() {
    if (!priceLabel || !priceTag) return;
    // Turned on the tag, the price's letters rose over the tag's top edge: it is written as small as
    // keeps them (about seven tenths of its line's height) on the tag, with a margin.
    priceLabel->setScale(1);
    const Size size = priceLabel->getContentSize();
    const float turn = priceLabel->getRotation() * 3.14159265f / 180;
    const float risen =
        size.width * std::fabs(std::sin(turn)) + 0.7f * size.height * std::fabs(std::cos(turn));
    const float room = priceTag->getHeight() - 2 * kPriceMargin;
    if (risen > room && risen > 0) priceLabel->setScale(room / risen);
}
