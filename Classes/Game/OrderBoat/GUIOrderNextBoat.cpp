/*
 * Builds and drives the popup that shows the next boat's items, the countdown to its arrival and
 * the button to call it early. initGUI creates the widgets and leaves the popup hidden. refresh
 * then fills them from the boat manager, and updateTime moves the countdown on between refreshes.
 * Price, items, arrival time and call state are read from the manager at each use, while the popup
 * keeps its widgets and a map of item buttons that are reused from one refresh to the next.
 */
#include "Game/OrderBoat/GUIOrderNextBoat.h"

#include <algorithm>

#include "Game.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

using eng::Point;

namespace {
OrderBoatMgr* boat() {
    // Looked up at each use and null while there is no order manager, so callers test the result
    // first.
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
int secondsToArrival(const OrderBoatMgr* mgr) {
    // Arrival minus now: arrival at 1000 with the clock at 940 gives 60, and the result turns
    // negative once the arrival time has passed.
    return sat::toInt(sat::sub64(mgr->getArrivalTime(), GameClock::now()));
}
}  // namespace

void GUIOrderNextBoat::initGUI() {
    background = addImage("bg_common_popup.png", IMG_BACKGROUND, 0, 0);
    bgWidth = background->getWidth();
    bgHeight = background->getHeight();
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * bgWidth, 0.4f * bgHeight);
        close->addBehavior(new BubbleBehavior());
    }
    if (BaseButton* getNow = addButton(BTN_GET_NOW, "btn_bg.png")) {
        getNow->setPosition(0, -0.363f * bgHeight);
        getNow->addBehavior(new BubbleBehavior());
        getNow->addBehavior(new DoubleTouchBehavior());
        Image* picture = getNow->image;
        const float w = picture->getWidth();
        const float h = picture->getHeight();
        priceLabel = LabelBM::create("0", FONT_OUTLINE_SMALL);
        if (priceLabel) {
            // Anchored at its right edge, so a longer price grows to the left, away from the gem
            // beside it.
            priceLabel->setAnchorPoint(Point(1, 0.5f));
            priceLabel->setPos(-0.3f * w, -0.05f * h);
            picture->addChild(priceLabel);
        }
        new Image(picture, "payment_gem/icon_gem_small.png", -0.22f * w, 0);
        if (LabelBM* caption =
                LabelBM::create(localized("text_get_now_order_boat").c_str(), FONT_OUTLINE_SMALL)) {
            caption->setPos(0.14f * w, -0.05f * h);
            picture->addChild(caption);
        }
    }
    Image* strip = addImage("guiOrderBoard/bg_slot_next_order.png", IMG_ITEM_STRIP, 0, -0.101f * bgHeight);
    if (LabelBM* info = addLabelBM(LABEL_INFO, localized("text_info_next_order_boat"), FONT_LARGE, -1)) {
        // Over the strip's top edge, not across it: at the popup's middle the strip's frame ran through
        // the line.
        const float stripTop = -0.101f * bgHeight + (strip ? strip->getHeight() / 2 : 0);
        // The label's centre goes half its height above the strip's top, but never below the
        // popup's middle. With a popup 600 high, a strip of 100 and a label of 40, the top is at
        // -60.6 + 50 = -10.6 and the label at 9.4.
        info->setPos(0, std::max(0.0f, stripTop + info->getHeight() / 2));
        info->setColor(eng::Color3B(89, 34, 3));
    }
    if (LabelBM* caption =
            addLabelBM(LABEL_COUNTDOWN_CAPTION, localized("text_time_train_arrive"), FONT_OUTLINE_SMALL, -1))
        caption->setPos(0, 0.22f * bgHeight);
    countdownLabel = addLabelBM(LABEL_COUNTDOWN, "", FONT_OUTLINE_SMALL, -1);
    if (countdownLabel) countdownLabel->setPos(0, 0.13f * bgHeight);
    if (LabelBM* title = addLabelBM(LABEL_TITLE, localized("TITLE_INFO"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.37f * bgHeight);
    // The item buttons hang on this node, so centring the row means moving one node.
    itemRow = eng::Node::create();
    surface->addChild(itemRow);
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    hide();
}

void GUIOrderNextBoat::enableGetNow() {
    OrderBoatMgr* mgr = boat();
    // The button is off only in the paid state; calling this after each change of state keeps it
    // in step with the manager.
    if (BaseButton* getNow = getButton(BTN_GET_NOW); getNow && mgr)
        getNow->setEnable(mgr->getCallNowState() != OrderBoatMgr::kCallPaid);
}

void GUIOrderNextBoat::refresh() {
    OrderBoatMgr* mgr = boat();
    if (!mgr || !background) return;
    if (priceLabel) priceLabel->setText(Utility::convertIntLongToString(mgr->getPriceCallNow()).c_str());
    addItemNextOrder(mgr->getNextItems());
    const int left = secondsToArrival(mgr);
    if (countdownLabel) {
        if (utility) countdownLabel->setText(utility->convertToStringTime2(left).c_str());
        // updateTime hides the label at zero; this brings it back when a later arrival time is
        // set.
        if (left > 0 && !countdownLabel->isVisible()) countdownLabel->setVisible(true);
    }
    enableGetNow();
}

void GUIOrderNextBoat::updateTime() {
    OrderBoatMgr* mgr = boat();
    // Once the label is hidden nothing more is done here until refresh shows it again.
    if (!mgr || !isVisible() || !countdownLabel || !countdownLabel->isVisible()) return;
    const int left = secondsToArrival(mgr);
    if (utility) countdownLabel->setText(utility->convertToStringTime2(left).c_str());
    if (left == 0) countdownLabel->setVisible(false);
}

void GUIOrderNextBoat::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) {
        hide();
    } else if (id == BTN_GET_NOW) {
        // Item buttons have ids from BTN_ITEM up and match neither branch, so releasing one does
        // nothing here.
        onButtonGetOrderNow();
        hide();
    }
}

void GUIOrderNextBoat::onButtonGetOrderNow() {
    if (OrderBoatMgr* mgr = boat()) mgr->doGetOrderBoatNow();
    // Read again after the request, since the manager may have changed the call state.
    enableGetNow();
    hide();
}

void GUIOrderNextBoat::cleanItem() {
    // Buttons are hidden, not removed, so creatBtnItem can show them again.
    for (auto& entry : itemButtons) entry.second->setVisible(false);
}

// Lays the items out from x = 0, then shifts the row left by half its span. Three items stand at
// 0, 1 and 2 steps and the row moves by -1 step, which puts the middle one at the centre. Names
// are expected to differ, because each name has a single button.
void GUIOrderNextBoat::addItemNextOrder(const std::vector<std::string>& items) {
    cleanItem();
    const float step = 0.15f * bgWidth;
    float x = 0;
    for (const std::string& item : items) {
        if (BaseButton* button = creatBtnItem(item)) button->setPosition(x, 0);
        x += step;
    }
    const float n = static_cast<float>(items.size());
    if (itemRow) itemRow->setPosition(Point(-(n - 1) * step / 2, -0.15f * bgHeight));
}

BaseButton* GUIOrderNextBoat::creatBtnItem(const std::string& item) {
    auto known = itemButtons.find(item);
    if (known != itemButtons.end()) {
        known->second->setVisible(true);
        return known->second;
    }
    // Ids count up from BTN_ITEM: 100, 101 and so on. The counter rises only after a button was
    // made, so a failed creation uses up no id.
    BaseButton* button = addButton(BTN_ITEM + itemButtonCount, "product/" + item + ".png", itemRow);
    if (!button) return nullptr;
    button->itemId = item;
    button->addBehavior(new BubbleBehavior());
    auto* tooltip = new TouchTooltipBehavior();
    tooltip->setString(item);
    button->addBehavior(tooltip);
    itemButtons[item] = button;
    ++itemButtonCount;
    return button;
}
