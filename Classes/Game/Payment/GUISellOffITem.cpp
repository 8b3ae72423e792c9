/*
 * Builds a popup once, with the widgets for every kind of deal in it, and then shows the subset
 * that the current deal needs. initGUI must run first, since it makes the background, labels and
 * buttons that the other methods measure and fill. refresh hides the deal-specific widgets, reads
 * the deal type from SellOffItemMgr, keeps it in typeDeal and hands over to layOutItems or
 * layOutPromotion. Item buttons, slots and count labels are cached in three maps keyed by item id
 * and reused by later refreshes. onButtonRelease acts on the stored typeDeal, and updateTime
 * rewrites the remaining time while the popup is visible.
 */
#include "Game/Payment/GUISellOffITem.h"

#include <algorithm>

#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

}  // namespace

// Offsets are measured from the popup's centre: the popup is placed at the middle of the screen
// and the background at (0, 0) inside it, so 0.45 w is near the right edge and -0.36 h near the
// bottom.
void GUISellOffITem::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();

    new Image(surface, "gui_sell_off/img_title.png", 0, 0.39f * h);
    LabelBM::createCentred(surface, text("title_gui_sell_off"), FONT_OUTLINE_LARGE, 0, 0.41f * h, 1);

    promoNode = Node::create();
    surface->addChild(promoNode, 1);
    const std::string promoFile = utility ? utility->getFileContentByLocal("gui_sell_off/bg_promo.png")
                                          : std::string("gui_sell_off/bg_promo.png");
    auto* promoPicture = new Image(promoNode, promoFile, 0, -0.05f * h);
    // The percent here is a placeholder that layOutPromotion overwrites.
    promoLabel = LabelBM::createCentred(promoNode, "200%", FONT_OUTLINE_LARGE, promoPicture->getWidth() / 5,
                                        promoPicture->getHeight() / 5, 1);

    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * w, 0.36f * h);
        close->addBehavior(new BubbleBehavior());
    }
    payButton = addButton(BTN_PAY, "bg/btn_bg_1.png");
    if (payButton) {
        payButton->setPosition(0, -0.36f * h);
        payButton->addBehavior(new BubbleBehavior());
        payButton->setText(text("text_btn_now_pay"), FONT_OUTLINE_SMALL);
    }
    // Stands at the same place as payButton. refresh hides both and the chosen layout shows one of
    // them, so they must not be made visible together.
    buyButton = addButton(BTN_BUY, "payment_gem/btn_base_gui.png");
    if (buyButton) {
        buyButton->setPosition(0, -0.36f * h);
        buyButton->addBehavior(new BubbleBehavior());
        buyButton->addBehavior(new DoubleTouchBehavior());
        actionLabel = LabelBM::createCentred(buyButton->image, "BTN_ACTION", FONT_OUTLINE_SMALL, 0, 0, 1);
        auto* gem = new Image(buyButton->image, "payment_gem/icon_gem_small.png", 0, 0);
        // layOutItems looks the ruby icon up by this tag to move it behind the price text, so the
        // two numbers must stay equal.
        gem->setTag(123);
    }
    LabelBM* caption =
        LabelBM::createCentred(surface, text("text_time_remain"), FONT_SMALL, -0.1f * w, -0.23f * h, 1);
    // A space's width after the caption: right at its end the time ran into it ("Time left23 h").
    timeLabel = LabelBM::createCentred(
        surface, "00:00", FONT_OUTLINE_SMALL,
        (caption ? caption->getPositionX() + caption->getWidth() / 2 + kTimeGap * w : -0.1f * w), -0.23f * h,
        1);
    // Anchored at its left edge, so the time grows to the right, away from the caption. With a
    // popup 400 wide and a caption 100 wide centred at -40, the caption ends at 10 and the time
    // starts at 14.
    if (timeLabel) timeLabel->setAnchorPoint(Point(0, 0.5f));
    detailLabel =
        LabelBM::createCentred(surface, text("text_detail_gui_sell_off"), FONT_SMALL, 0, 0.22f * h, 1);
    // The popup starts hidden, with its deal-specific widgets not yet sorted out; refresh does
    // that.
    hide();
}

// Returns the item's button, making it and its slot on the first request. Both are made in the
// same branch, so an id found in itemButtons also has an entry in itemSlots.
BaseButton* GUISellOffITem::addBtnItem(const std::string& itemId) {
    auto it = itemButtons.find(itemId);
    BaseButton* button = nullptr;
    if (it != itemButtons.end()) {
        button = it->second;
    } else {
        itemSlots[itemId] = new Image(surface, "gui_sell_off/img_slot.png", 0, 0);
        // Entries are never removed from itemButtons, so its size gives an unused id: the first
        // item gets 100, the second 101. onButtonRelease has no case for these ids, so releasing
        // an item button does nothing there.
        const int id = BTN_ITEM + static_cast<int>(itemButtons.size());
        button = addButton(id, GUIReiceiveGift::getIconName(itemId));
        button->addBehavior(new BubbleBehavior());
        if (button->image) button->image->setZOrder(1);
        itemButtons[itemId] = button;
    }
    // A cached icon may still carry the shrink from an earlier layout. Back at scale 1,
    // layOutItems measures its full size and does not shrink it a second time.
    if (button->image) {
        button->image->setScale(1);
        button->image->setScaleRoot(1);
    }
    return button;
}

// Returns the item's cached count label or makes one. A label that could not be made is cached as
// null and not tried again, which is why users of itemLabels test for null.
LabelBM* GUISellOffITem::addLabelItem(const std::string& itemId) {
    auto it = itemLabels.find(itemId);
    if (it != itemLabels.end()) return it->second;
    LabelBM* made = LabelBM::createCentred(surface, "000", FONT_OUTLINE_SMALL, 0, 0, 1);
    // Above the icon, which addBtnItem puts at 1.
    if (made) made->setZOrder(2);
    itemLabels[itemId] = made;
    return made;
}

BaseButton* GUISellOffITem::getItemButton(const std::string& itemId) const {
    auto it = itemButtons.find(itemId);
    return it == itemButtons.end() ? nullptr : it->second;
}

Image* GUISellOffITem::getItemSlot(const std::string& itemId) const {
    auto it = itemSlots.find(itemId);
    return it == itemSlots.end() ? nullptr : it->second;
}

LabelBM* GUISellOffITem::getItemLabel(const std::string& itemId) const {
    auto it = itemLabels.find(itemId);
    return it == itemLabels.end() ? nullptr : it->second;
}

// Hides the cached item widgets without deleting them. An item of an earlier deal that is absent
// from the new one therefore stays hidden, and one that returns is shown again by layOutItems.
void GUISellOffITem::invisibleMapItemDeal() {
    for (auto& [id, button] : itemButtons) button->setVisible(false);
    for (auto& [id, slot] : itemSlots) slot->setVisible(false);
    for (auto& [id, count] : itemLabels)
        if (count) count->setVisible(false);
}

// Starts from everything deal-specific hidden, so that nothing of the previous deal is left when
// the type changes. A type without a case shows neither button, nor items, nor promotion.
void GUISellOffITem::refresh() {
    if (buyButton) buyButton->setVisible(false);
    if (payButton) payButton->setVisible(false);
    invisibleMapItemDeal();
    if (promoNode) promoNode->setVisible(false);
    // Stored because onButtonRelease later decides by it: a press is judged by the deal that was
    // laid out, even if the manager has moved on since.
    typeDeal = SellOffItemMgr::share()->getTypeDeal();
    switch (typeDeal) {
        case DEAL_ITEM_RUBY:
            layOutItems();
            break;
        case DEAL_PROMO_PAYMENT:
            layOutPromotion();
            break;
        case DEAL_ITEM_AND_CHARGE:
            if (promoNode) promoNode->setVisible(true);
            if (payButton) payButton->setVisible(true);
            break;
        default:
            break;
    }
}

// Places the pack's items, their counts and the price. It does nothing before initGUI has made the
// background, from whose size the positions derive.
void GUISellOffITem::layOutItems() {
    if (!background) return;
    const float w = background->getWidth();
    const float h = background->getHeight();
    SellOffItemMgr* deals = SellOffItemMgr::share();
    const auto& items = deals->getListItem();
    const size_t n = items.size();
    // Up to five items stand in one row; more take two rows of smaller slots, so that every item the
    // purchase credits is on show inside the popup (a sixth in the row stood past its right edge).
    const bool twoRows = n > kItemsInOneRow;
    // Rounded up, so the first row takes the odd item: 7 items give rows of 4 and 3.
    const size_t perRow = twoRows ? (n + 1) / 2 : n;
    float x = 0, stepX = 0;
    if (twoRows) {
        // The step shrinks once a row holds more than five: 6 per row give 0.9 w / 6 = 0.15 w,
        // while 4 per row keep 0.18 w. A single item outside these cases keeps x and stepX at 0
        // and stands in the centre.
        stepX = std::min(0.18f * w, 0.9f * w / static_cast<float>(perRow));
    } else if (n == 2) {
        x = -0.15f * w;
        stepX = 0.3f * w;
    } else if (n == 3) {
        x = -0.24f * w;
        stepX = 0.25f * w;
    } else if (n == 4) {
        x = -0.3f * w;
        stepX = 0.2f * w;
    } else if (n >= 5) {
        // Reached with exactly five items, as more than five take the two-row branch.
        x = -0.35f * w;
        stepX = 0.18f * w;
    }
    size_t index = 0;
    for (const ObjectItemGift& item : items) {
        // Must come before the itemSlots lookup below: it makes the slot for a new id, whereas
        // operator[] alone would insert a null one.
        BaseButton* button = addBtnItem(item.getItemId());
        Image* slot = itemSlots[item.getItemId()];
        LabelBM* count = addLabelItem(item.getItemId());
        float y = 0;
        float slotScale = 1;
        if (twoRows) {
            // Each row centred; the rows between the explanation above and the time left below.
            const size_t row = index / perRow;
            const size_t inRow = row == 0 ? perRow : n - perRow;
            // The column is counted from the middle of its own row. With 7 items the first row
            // gets -1.5, -0.5, 0.5 and 1.5, and the second, of three, gets -1, 0 and 1.
            const float column = static_cast<float>(index % perRow) - static_cast<float>(inRow - 1) / 2;
            x = column * stepX;
            y = row == 0 ? 0.1f * h : -0.093f * h;
            // Back to full size before measuring, since the slot may still be scaled from an
            // earlier refresh and the new scale is worked out from its unscaled width.
            slot->setScale(1);
            slot->setScaleRoot(1);
            slotScale = std::min(kTwoRowsSlotScale, 0.9f * stepX / std::max(1.0f, slot->getWidth()));
        }
        slot->setScale(slotScale);
        slot->setScaleRoot(slotScale);
        button->setVisible(true);
        button->setPosition(x, y);
        slot->setVisible(true);
        slot->setPos(x, y);
        if (count) {
            // In the slot's lower right corner, a little in from its edges: on the slot's bottom edge
            // the count was cut by its line.
            count->setVisible(true);
            // The anchor is the text's own lower right corner, so longer counts grow to the left,
            // into the slot. For a slot of 100 x 100 at (0, 0) the inset is 6 and that corner
            // lands at (44, -44).
            count->setAnchorPoint(Point(1, 0));
            count->setText(std::to_string(item.getCount()).c_str());
            const float inset = kCountInset * slot->getHeight();
            count->setPos(x + slot->getWidth() / 2 - inset, y - slot->getHeight() / 2 + inset);
        }
        const float boxWidth = 0.8f * slot->getWidth();
        const float boxHeight = 0.8f * slot->getHeight();
        Image* icon = button->image;
        if (icon && icon->getWidth() > 0 && icon->getHeight() > 0 &&
            (icon->getWidth() > boxWidth || icon->getHeight() > boxHeight)) {
            // The smaller ratio makes both sides fit, and icons that already fit are not enlarged.
            // An icon of 160 x 100 in a box of 80 x 80 gets min(0.5, 0.8) = 0.5 and is drawn 80 x
            // 50.
            const float scale = std::min(boxWidth / icon->getWidth(), boxHeight / icon->getHeight());
            icon->setScale(scale);
            icon->setScaleRoot(scale);
        }
        if (!twoRows) x += stepX;
        ++index;
    }
    // actionLabel is made inside initGUI's test of buyButton, so a non-null label means that
    // buyButton exists and may be used below without a test.
    if (actionLabel) {
        actionLabel->setText(
            (text("text_btn_now_buy") + "    " + std::to_string(deals->getRubyPrice())).c_str());
        if (Node* gem = buyButton->image->getChildByTag(123)) {
            auto* icon = static_cast<Image*>(gem);
            // Placed after the text is set, because the label's width changes with the price. For
            // a label 100 wide at x = 0 and an icon 40 wide, the centre is 50 + 24 = 74, which
            // leaves a gap of 4 after the text.
            icon->setPos(actionLabel->getPositionX() + actionLabel->getWidth() / 2 + 0.6f * icon->getWidth(),
                         actionLabel->getPositionY());
        }
    }
    if (buyButton) buyButton->setVisible(true);
    if (detailLabel) detailLabel->setText(text("text_detail_gui_sell_off").c_str());
}

// Fills the promotion from the hub's ruby and gold percents. A percent counts as a bonus from 2
// upwards, so ruby 50 with gold 1 reads "50%", and ruby 50 with gold 20 reads "50% ruby & 20%
// gold".
void GUISellOffITem::layOutPromotion() {
    ExchangePaymentObject* hub = ExchangePaymentObject::share();
    const int r = hub->getParamEventRubi();
    const int g = hub->getParamEventGold();
    std::string percent;
    // Tested first, as either of the single tests below would also hold when both bonuses run. If
    // no test holds, the percent is empty and the explanation keeps its text.
    if (r > 1 && g > 1) {
        if (detailLabel) detailLabel->setText(text("text_detail_promo_rubi_gold").c_str());
        percent = std::to_string(r) + "% ruby & " + std::to_string(g) + "% gold";
    } else if (r > 1) {
        if (detailLabel) detailLabel->setText(text("text_detail_promo_rubi").c_str());
        percent = std::to_string(r) + "%";
    } else if (g > 1) {
        if (detailLabel) detailLabel->setText(text("text_detail_promo_gold").c_str());
        percent = std::to_string(g) + "%";
    }
    if (promoLabel) promoLabel->setText(percent.c_str());
    if (promoNode) promoNode->setVisible(true);
    if (payButton) payButton->setVisible(true);
}

// Each handled button closes the popup. Buying sends the request before hiding and does not wait
// here for an answer.
void GUISellOffITem::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_BUY:
            SellOffItemMgr::share()->doBuyPacket();
            hide();
            break;
        case BTN_PAY:
            // The payment window opens just for the two deal types that show payButton.
            if (typeDeal == DEAL_PROMO_PAYMENT || typeDeal == DEAL_ITEM_AND_CHARGE)
                ExchangePaymentObject::share()->showGuiPayment(false, false, false);
            hide();
            break;
        default:
            break;
    }
}

// Skips the work while the popup is hidden. A remaining time below 1 hides the label instead of
// showing zero; a later positive time shows it again.
void GUISellOffITem::updateTime(float) {
    if (!timeLabel || !isVisible()) return;
    const long remaining = SellOffItemMgr::share()->getTimeRemain();
    if (remaining >= 1) {
        timeLabel->setVisible(true);
        if (utility) timeLabel->setText(utility->convertToStringTime2(static_cast<int>(remaining)).c_str());
    } else {
        timeLabel->setVisible(false);
    }
}

// The image's position is relative to its parent, so the parent does the conversion to world
// points. Without a complete button the result is (0, 0).
Point GUISellOffITem::getPosBtnAction() {
    if (!buyButton || !buyButton->image || !buyButton->image->getParent()) return Point(0, 0);
    return buyButton->image->getParent()->convertToWorldSpace(buyButton->image->getPosition());
}
