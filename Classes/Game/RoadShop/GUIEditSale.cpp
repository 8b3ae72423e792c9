/*
 * Builds a dialog centred on the screen and fills it for one slot of the road-side stand. initGUI
 * makes the controls once and leaves them hidden; show(slotNumber) then reads the slot's record
 * from the manager and sets the labels from it. The advert controls have two faces drawn over the
 * same spot, a free advert with a tick and a wait with a price, and updateAds picks one from the
 * manager's state after hiding both. Button releases turn into manager requests, followed by a
 * redraw of the advert controls, a hide, or both.
 */
#include "Game/RoadShop/GUIEditSale.h"

#include <algorithm>

#include "Game/Deco/DecoMgr.h"
#include "Game/RoadShop/RoadShopItem.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {
// Both labels start with this icon. The price keeps it, while show swaps the item label's icon for
// that of the item on sale.
const char* const kGoldIcon = "guiRoadShop/gold_icon.png";
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

// Gives null when the label can't be made, so callers test the result before placing it. The
// middle anchor lets positions be given as the text's centre, whatever its length in a language.
LabelBM* centred(const std::string& text, FontType font) {
    LabelBM* label = LabelBM::create(text.c_str(), font, -1, TextHAlignment::Center);
    if (label) label->setAnchorPoint(Point(0.5f, 0.5f));
    return label;
}

// Items with a decoration effect get no advert controls at all; show and updateAds both ask here.
bool hasEffect(const std::string& item) {
    return DecoMgr::shared()->getDecoEff(item) != nullptr;
}
}  // namespace

// The background doubles as the mark that the dialog is built, so a second call adds nothing.
// Without a surface there is nothing to attach to, and a later call can still build it.
void GUIEditSale::initGUI() {
    if (!surface || background) return;
    background = addImage("guiRoadShop/edit_bg.png", 0, 0);
    // The offsets below are fractions of the background's size, counted from the dialog's centre.
    // With a height of 400 the title sits 0.377 * 400 = 150.8 above the middle, and the close
    // button's (w / 2, h / 2) is the top right corner.
    w = background->getWidth();
    h = background->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    if (LabelBM* title = centred(localized("text_edit_road_shop"), FONT_OUTLINE_LARGE)) {
        title->setPos(0, 0.377f * h);
        surface->addChild(title);
    }
    itemLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, kGoldIcon, false);
    if (itemLabel) {
        itemLabel->setAnchorPoint(Point(0.5f, 0.5f));
        itemLabel->setPosition(-0.222f * w, 0.15f * h);
        surface->addChild(itemLabel);
    }
    priceLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, kGoldIcon, false);
    if (priceLabel) {
        priceLabel->setAnchorPoint(Point(0.5f, 0.5f));
        priceLabel->setPosition(0.222f * w, 0.15f * h);
        surface->addChild(priceLabel);
    }
    if (BaseButton* close = addButton(BTN_CLOSE, "guiSetting/btn_close.png")) {
        close->setPosition(w / 2, h / 2);
        close->addBehavior(new BubbleBehavior());
    }
    if (BaseButton* remove = addButton(BTN_DELETE, "guiRoadShop/btn_delete_item.png")) {
        remove->setPosition(0, -0.469f * h);
        remove->addBehavior(new BubbleBehavior());
        // The cost hangs on the button's image, not on the surface, so it belongs to the button
        // and its offsets are fractions of that image.
        if (CItemLabel* cost = CItemLabel::create(RoadShopMng::kRemoveRuby, FONT_OUTLINE_SMALL,
                                                  "payment_gem/icon_gem_small.png", false)) {
            cost->setAnchorPoint(Point(0.5f, 0.5f));
            cost->setPosition(0.164f * remove->image->getWidth(), -0.025f * remove->image->getHeight());
            remove->image->addChild(cost);
        }
    }
    createAdsButton = addButton(BTN_CREATE_ADS, "btn_bg_1.png");
    if (createAdsButton) {
        createAdsButton->setText(localized("text_create_advertisement"), FONT_OUTLINE_SMALL);
        createAdsButton->setPosition(-0.01f * w, -0.3f * h);
        createAdsButton->addBehavior(new BubbleBehavior());
    }
    toggleButton = addButton(BTN_ADS_TOGGLE, "guiRoadShop/btn_ads.png");
    if (toggleButton) {
        toggleButton->setPosition(0.3f * w, -0.08f * h);
        toggleButton->addBehavior(new BubbleBehavior());
        // As a child of the toggle's image the tick disappears with the toggle, which is why
        // hideAdsControls doesn't touch it.
        tick = CScaleSprite::create("guiRoadShop/tick.png");
        if (tick) {
            tick->setPosition(toggleButton->image->getWidth() / 4, 0);
            toggleButton->image->addChild(tick);
        }
    }
    threeHoursLabel = centred(localized("advertise_3h"), FONT_OUTLINE_SMALL);
    if (threeHoursLabel) {
        threeHoursLabel->setPos(-0.1f * w, -0.12f * h);
        surface->addChild(threeHoursLabel);
    }
    // Stands almost exactly where the toggle does (-0.09 against -0.08 of the height), so the two
    // must not be visible together. updateAds sees to that.
    buyAdsButton = addButton(BTN_BUY_ADS, "payment_gem/btn_time_gem_2.png");
    if (buyAdsButton) {
        buyAdsButton->setPosition(0.3f * w, -0.09f * h);
        buyAdsButton->addBehavior(new BubbleBehavior());
        buyAdsButton->addBehavior(new DoubleTouchBehavior());
        const float bw = buyAdsButton->image->getWidth();
        const float bh = buyAdsButton->image->getHeight();
        auto* gem = new Image("payment_gem/icon_gem_small.png");
        buyAdsButton->addIcon(gem, Point(0.1f * bw, -0.25f * bh));
        // The price goes one gem width to the left of the gem, on the same line, so the pair reads
        // as number then icon.
        if (LabelBM* price = centred(std::to_string(RoadShopMng::kBuyAdsRuby), FONT_OUTLINE_SMALL)) {
            price->setPos(0.1f * bw - gem->getWidth(), -0.25f * bh);
            buyAdsButton->image->addChild(price);
        }
        buyAdsButton->setVisible(false);
    }
    // Shares its position with the three-hour label; only one of them may be visible at a time.
    cooldownLabel = centred(localized("time_ads_free_left"), FONT_OUTLINE_SMALL);
    if (cooldownLabel) {
        cooldownLabel->setPos(-0.1f * w, -0.12f * h);
        surface->addChild(cooldownLabel);
    }
    setVisible(false);
}

// Opens the dialog for a slot. Without a record for it the dialog is not opened and the labels
// keep their old content.
void GUIEditSale::show(int slotNumber) {
    slot = slotNumber;
    RoadShopItem* record = RoadShopMng::shared()->getShopItem(slot);
    if (!record) return;
    if (itemLabel) {
        itemLabel->setNumItem(record->count);
        itemLabel->setIconItem(RoadShopItem::iconOf(record->itemId).c_str());
        CScaleSprite* slotPicture = ResMgr::getSprite("guiRoadShop/slot.png");
        // Measured after the number and icon are set, because the scale has to fit the content now
        // in the label. The larger ratio wins, so the label covers at least 40% of the slot
        // picture both ways: for a 100 x 100 slot and an 80 x 40 label the ratios are 0.5 and 1,
        // and the scale is 1. The test for sizes above zero keeps the division valid.
        const Size size = itemLabel->getContentSize();
        if (slotPicture && size.width > 0 && size.height > 0)
            itemLabel->setScale(std::max(0.4f * slotPicture->getWidth() / size.width,
                                         0.4f * slotPicture->getHeight() / size.height));
    }
    if (priceLabel) priceLabel->setNumItem(record->price);
    // The advert controls are set after the base class has shown the dialog, so the choice made
    // below has the last word on what is visible.
    BaseGUI::show();
    // Each opening starts with the advert ticked; an earlier untick is not remembered.
    advertChosen = true;
    if (hasEffect(record->itemId))
        hideAdsControls();
    else
        updateAds();
}

void GUIEditSale::hideAdsControls() {
    if (toggleButton) toggleButton->setVisible(false);
    if (buyAdsButton) buyAdsButton->setVisible(false);
    if (createAdsButton) {
        createAdsButton->setEnable(false);
        createAdsButton->setVisible(false);
    }
    if (threeHoursLabel) threeHoursLabel->setVisible(false);
    if (cooldownLabel) cooldownLabel->setVisible(false);
}

// Can be called at any time to bring the advert controls in line with the manager. It starts from
// everything hidden, so each path below only has to name what it reveals, and a missing record, an
// item with an effect or a slot already advertised ends with nothing shown.
void GUIEditSale::updateAds() {
    hideAdsControls();
    RoadShopMng* mng = RoadShopMng::shared();
    RoadShopItem* record = mng->getShopItem(slot);
    if (!record || hasEffect(record->itemId) || record->advertised) return;
    if (createAdsButton) createAdsButton->setVisible(true);
    if (mng->isFreeAds()) {
        if (toggleButton) toggleButton->setVisible(true);
        if (tick) tick->setVisible(advertChosen);
        // Unticking leaves the create button in view but disabled, since the tick is the player's
        // consent to the advert.
        if (createAdsButton) createAdsButton->setEnable(advertChosen);
        if (threeHoursLabel) threeHoursLabel->setVisible(true);
        return;
    }
    // While the wait runs the create button is visible but stays disabled, as hideAdsControls left
    // it. It becomes usable once isFreeAds turns true and updateAds runs again.
    if (buyAdsButton) buyAdsButton->setVisible(true);
    if (cooldownLabel) {
        std::string text = localized("time_ads_free_left");
        // The remaining time is fixed into the text here, so the display moves on only when
        // updateAds is called again.
        if (utility) text += utility->convertToStringTime2(mng->getTimeAdsLeft());
        cooldownLabel->setText(text.c_str());
        cooldownLabel->setVisible(true);
    }
}

void GUIEditSale::onButtonRelease(int id, Touch*) {
    RoadShopMng* mng = RoadShopMng::shared();
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_DELETE:
            mng->requestRemoveSellingItem(static_cast<char>(slot));
            hide();
            break;
        case BTN_ADS_TOGGLE:
            advertChosen = !advertChosen;
            updateAds();
            break;
        case BTN_BUY_ADS:
            mng->requestBuyAds();
            // Reads the manager again after the request: the free controls appear if the wait is
            // now over, otherwise the wait is drawn afresh.
            updateAds();
            break;
        case BTN_CREATE_ADS:
            mng->requestCreateAds(static_cast<char>(slot));
            updateAds();
            hide();
            break;
        default:
            break;
    }
}
