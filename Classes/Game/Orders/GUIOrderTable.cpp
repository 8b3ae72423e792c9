/*
 * Draws the order board and carries out its actions on one selected slot, whose index is the state
 * the methods share. initGUI builds the widgets once and hides them; after that, refresh,
 * updateSlot and visibleRewardWithSlot read the orders from npcOrderMgr and switch widgets on or
 * off. A tap enters through onButtonRelease, which either acts on the selection or moves it
 * through onTouchNoteOrder. Delivery and deletion go to npcOrderMgr first, then the slot is drawn
 * as waiting and the table in the world is updated. updateTime keeps the countdown of a waiting
 * slot running.
 */
#include "Game/Orders/GUIOrderTable.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Deco/OrderTable.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/MapLayer.h"
#include "Game/Orders/Car.h"
#include "Game/Orders/ItemOderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/SweepBehavior.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/touch/Touch.h"

using eng::Point;

namespace {

// Tints the held count when it is below the wanted one: 2 of 5 is tinted, 5 of 5 is not.
const eng::Color3B kShortColour(185, 0, 0);

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

std::string formatted(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

// Null without a game or world, or when the NPC under the truck's id is not a Car, so callers test
// the result.
Car* truck() {
    GameWorld* world = game ? game->world : nullptr;
    return world ? dynamic_cast<Car*>(world->getNpcById(NpcOrderMgr::kTruckId)) : nullptr;
}

// The label is only attached to its parent. One that must also be found by id has to be put into
// labels by the caller, as initGUI does.
LabelBM* makeLabel(const std::string& text, FontType font, const Point& anchor, eng::Node* parent,
                   float width = -1) {
    LabelBM* label = LabelBM::create(text.c_str(), font, width, eng::TextHAlignment::Center);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    if (parent) parent->addChild(label, 1);
    return label;
}

bool tutorialAllowsBoard() {
    return !tutorialMgr || tutorialMgr->isFinishTutorial() || tutorialMgr->isTutOrderTable();
}

}  // namespace

GUIOrderTable::~GUIOrderTable() = default;

// The background comes first because its size sets nearly every later position. Coordinates run
// from the dialog's centre: with a background 800 wide and a button 100 wide, bgWidth / 2 - 50
// gives x = 350, so the button ends at the right edge, 400.
void GUIOrderTable::initGUI() {
    background = addImage("bg/bg_order.png", 1, 0, 0);
    bgWidth = background->getWidth();
    bgHeight = background->getHeight();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    addImage("bg/bg_view_order_2.png", 0.25f * bgWidth, -0.07f * bgHeight);
    addItem();
    hide();

    guideText = makeLabel(localized("Text_guide_order_table"), FONT_LARGE, Point(0.5f, 0.5f), surface,
                          0.4f * bgWidth);
    waitText = makeLabel(localized("text_wait_order_come_back"), FONT_LARGE, Point(0.5f, 0.5f), surface,
                         0.4f * bgWidth);
    for (LabelBM* text : {guideText, waitText}) {
        if (!text) continue;
        text->setPos(bgWidth / 4, 0);
        text->setVisible(false);
    }
    if (guideText) labels.emplace(LABEL_GUIDE, guideText);
    if (waitText) labels.emplace(LABEL_WAIT, waitText);

    // Creates rewardPanel, which is hidden further down and which the drawing methods test to know
    // that the dialog has been built.
    initItemReward();
    waitTime = makeLabel("0.0", FONT_OUTLINE_SMALL, Point(0.5f, 0.5f), surface);
    if (waitTime) {
        waitTime->setPos(bgWidth / 4, bgHeight / 7);
        waitTime->setVisible(false);
        labels.emplace(LABEL_WAIT_TIME, waitTime);
    }

    deliverButton = addButton(BTN_DELIVER, "guiOrderTable/btnCarOrder.png");
    deliverButton->setPosition(bgWidth / 2 - deliverButton->image->getWidth() / 2,
                               -bgHeight / 2 + deliverButton->image->getHeight() / 2);
    BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    close->setPosition(bgWidth / 2 - close->image->getWidth() / 2,
                       bgHeight / 2 - close->image->getHeight() / 2);
    deleteButton = addButton(BTN_DELETE, "guiOrderTable/btnDeleteOrder.png");
    deleteButton->setPosition(deleteButton->image->getWidth(),
                              -bgHeight / 2 + deleteButton->image->getHeight() / 2);
    for (BaseButton* button : {deliverButton, close, deleteButton}) button->addBehavior(new BubbleBehavior());
    rewardPanel->setVisible(false);

    speedUpButton = addButton(BTN_SPEED_UP, "payment_gem/btn_time_gem_1.png");
    speedUpButton->setPosition(bgWidth / 4, -bgHeight / 6);
    speedUpButton->addBehavior(new BubbleBehavior());
    speedUpButton->addBehavior(new DoubleTouchBehavior());
    Image* speedImage = speedUpButton->image;
    Image* gem = new Image(speedImage, "payment_gem/icon_gem_small.png", 0, 0);
    gem->setPos(speedImage->getWidth() / 2 - 0.6f * gem->getWidth(), 0);
    speedUpPrice =
        makeLabel(std::to_string(kSpeedUpPrice), FONT_OUTLINE_SMALL, Point(1.0f, 0.5f), speedImage);
    // The label is anchored at its right end, so a longer price grows to the left, away from the
    // gem. With a gem 40 wide at x = 30, the text ends at 30 - 26 = 4.
    if (speedUpPrice) speedUpPrice->setPos(gem->getPositionX() - 0.65f * gem->getWidth(), 0);
    speedUpButton->setVisible(false);

    if (LabelBM* title = makeLabel(localized("text_title_order_neighbor"), FONT_OUTLINE_LARGE,
                                   Point(0.5f, 0.5f), surface)) {
        title->setPos(0, 0.4f * bgHeight);
    }
    // Nothing is selected yet, so there is no order for these two to act on.
    deliverButton->setEnable(false);
    deleteButton->setEnable(false);
}

// Each slot gets two buttons at the same spot, a note and a wait marker, and the drawing methods
// show at most one of them. Slot 5 lands in column 2, row 1, with ids 105 and 205.
void GUIOrderTable::addItem() {
    for (int i = 0; i < kSlots; ++i) {
        auto* note = new ItemOderTable();
        const int column = i % 3;
        const int row = i / 3;
        const float x = -0.38f * bgWidth + column * note->getNoteWidth();
        const float y = 0.29f * bgHeight - row * 1.07f * note->getNoteHeight();
        addButton(note, BTN_NOTE + i);
        note->setPosition(x, y);
        note->addBehavior(new BubbleBehavior());
        note->addBehavior(new SweepBehavior());
        note->setVisible(false);
        BaseButton* wait = addButton(BTN_WAIT + i, "guiOrderTable/waitOrder.png");
        wait->image->setAnchorPointImage(Point(0.5f, 1.0f));
        wait->setPosition(x, y);
        wait->addBehavior(new BubbleBehavior());
        wait->setVisible(false);
    }
}

// The key ties a row to an entry of the order's reward map; visibleRewardWithSlot skips rewards
// that have no row. The label is anchored at its right end, so longer numbers grow away from the
// icon.
void GUIOrderTable::addRewardRow(const std::string& key, const std::string& icon, float scale, float x,
                                 float labelGap, const char* text) {
    Image* picture = new Image(rewardPanel, icon, x, 0);
    picture->setScale(scale);
    rewardIcons[key] = picture;
    if (LabelBM* label = makeLabel(text, FONT_OUTLINE_SMALL, Point(1.0f, 0.5f), rewardPanel)) {
        label->setPos(x - labelGap * picture->getWidth(), 0);
        rewardLabels[key] = label;
    }
}

void GUIOrderTable::initItemReward() {
    rewardPanel = eng::Node::create();
    rewardPanel->setPosition(0.07f * bgWidth, 0.16f * bgHeight);
    surface->addChild(rewardPanel, 1);
    addRewardRow("gold", "guiInfo/iconGold.png", 0.6f, 0.08f * bgWidth, 0.35f, "0");
    addRewardRow("exp", "guiInfo/iconExp.png", 0.4f, 0.24f * bgWidth, 0.2f, "0");
    addRewardRow("voucher", "ticket/ticket.png", 0.7f, 0.37f * bgWidth, 0.7f, "1");
}

// Null when the button under that id is not a note. Slot -1, no selection, asks for id 99, which
// lies outside the note range.
ItemOderTable* GUIOrderTable::getNote(int slot) {
    return dynamic_cast<ItemOderTable*>(getButton(BTN_NOTE + slot));
}

// Uses find rather than operator[], which would insert a null entry that cleanReward would then
// dereference.
LabelBM* GUIOrderTable::getRewardLabel(const std::string& key) const {
    auto it = rewardLabels.find(key);
    return it == rewardLabels.end() ? nullptr : it->second;
}

Image* GUIOrderTable::getRewardIcon(const std::string& key) const {
    auto it = rewardIcons.find(key);
    return it == rewardIcons.end() ? nullptr : it->second;
}

// The order is looked up on each call and no pointer to it is kept between calls; callers treat
// null as an empty slot.
OrderSlot* GUIOrderTable::boardOrder(int slot) {
    return npcOrderMgr ? npcOrderMgr->getOrder(NpcOrderMgr::kBoard, slot) : nullptr;
}

// Results 1 and 2 both count as deliverable, and a missing order counts as 0. The answer drives
// the note's mark and the deliver button's tint, not whether that button is enabled.
bool GUIOrderTable::canDeliver(OrderSlot* order) {
    const int result = order ? order->canDeliverOrder() : 0;
    return result == 1 || result == 2;
}

void GUIOrderTable::refreshOrderTable() {
    GameWorld* world = game ? game->world : nullptr;
    if (OrderTable* table = world ? world->getOrderTable() : nullptr) table->updateOrder();
}

void GUIOrderTable::show() {
    if (!tutorialAllowsBoard()) return;
    if (guideText) guideText->setVisible(false);
    // visibleRewardWithSlot leaves this text alone when the slot has no order, so it is hidden
    // here before the redraw.
    if (waitText) waitText->setVisible(false);
    if (speedUpButton) speedUpButton->setVisible(false);
    initWithData();
    BaseGUI::show();
    // The selection outlives closing the dialog, so reopening it returns to the same slot and
    // sweeps its note again.
    if (ItemOderTable* note = selectedSlot >= 0 ? getNote(selectedSlot) : nullptr)
        note->image->addEffectSweep();
}

void GUIOrderTable::refresh() {
    if (!surface || !rewardPanel) return;
    visibleRewardWithSlot(selectedSlot);
    for (int i = 0; i < kSlots; ++i) {
        ItemOderTable* note = getNote(i);
        BaseButton* wait = getWaitMarker(i);
        if (!note || !wait) continue;
        // Both are hidden first, so a slot without an order shows neither.
        note->setVisible(false);
        wait->setVisible(false);
        OrderSlot* order = boardOrder(i);
        if (!order) continue;
        if (order->getAvaiable()) {
            note->addItem(order);
            note->setVisible(true);
            note->setOrderOk(canDeliver(order));
        } else {
            wait->setVisible(true);
        }
    }
}

void GUIOrderTable::updateSlot(int slot) {
    // The panel follows the selection, on which the buttons act: another slot's new order only
    // redraws its note.
    if (!surface || !rewardPanel) return;
    // For the selected slot the panel redraw also updates the note and the wait marker, so nothing
    // is left to do after it.
    if (slot == selectedSlot) {
        visibleRewardWithSlot(slot);
        return;
    }
    ItemOderTable* note = getNote(slot);
    BaseButton* wait = getWaitMarker(slot);
    OrderSlot* order = boardOrder(slot);
    if (!note || !wait || !order) return;
    note->addItem(order);
    note->setOrderOk(canDeliver(order));
    note->setVisible(order->getAvaiable());
    wait->setVisible(!order->getAvaiable());
}

// Rows are hidden, not removed: they are built once, and visibleRewardWithSlot turns on those the
// order pays.
void GUIOrderTable::cleanReward() {
    for (auto& [key, label] : rewardLabels) label->setVisible(false);
    for (auto& [key, icon] : rewardIcons) icon->setVisible(false);
}

// Counts from 1 to match the ids given out by addItemRequire: three items use buttons 1001 to
// 1003, need labels 501 to 503 and have labels 601 to 603. The vectors are cleared together so
// that none keeps a pointer to a removed widget.
void GUIOrderTable::removeIconRequire() {
    for (size_t k = 1; k <= requireButtons.size(); ++k) {
        removeButton(BTN_REQUIRE + static_cast<int>(k));
        removeLabelBM(LABEL_NEED + static_cast<int>(k));
        removeLabelBM(LABEL_HAVE + static_cast<int>(k));
    }
    requireButtons.clear();
    needLabels.clear();
    haveLabels.clear();
}

// Starts from a blank panel with both actions disabled, then turns on what the slot's order calls
// for, so nothing of the slot shown before remains. It does not change selectedSlot; that is up to
// the caller.
void GUIOrderTable::visibleRewardWithSlot(int slot) {
    if (!surface || !rewardPanel) return;
    cleanReward();
    removeIconRequire();
    if (waitTime) waitTime->setVisible(false);
    speedUpButton->setVisible(false);
    deliverButton->setEnable(false);
    deleteButton->setEnable(false);
    if (guideText) guideText->setVisible(false);
    OrderSlot* order = boardOrder(slot);
    if (!order) {
        if (guideText) guideText->setVisible(true);
        return;
    }
    for (const auto& [key, count] : order->getReward()) {
        // The voucher row is switched by getGreenTicket below, not by a count in the reward map.
        if (key == "ticket") continue;
        LabelBM* label = getRewardLabel(key);
        Image* icon = getRewardIcon(key);
        if (!label || !icon) continue;
        label->setText(formatted(count).c_str());
        label->setVisible(true);
        icon->setVisible(true);
    }
    if (order->getGreenTicket()) {
        if (LabelBM* voucher = getRewardLabel("voucher")) voucher->setVisible(true);
        if (Image* voucher = getRewardIcon("voucher")) voucher->setVisible(true);
    }
    ItemOderTable* note = getNote(slot);
    BaseButton* wait = getWaitMarker(slot);
    const bool deliverable = canDeliver(order);
    if (note) {
        note->addItem(order);
        note->setOrderOk(deliverable);
    }
    // Clears a tint left from an earlier draw; it is added again below only if this order
    // qualifies.
    deliverButton->image->removeEffTint();
    if (order->getAvaiable()) {
        addItemRequire(order->getRequire());
        visibleRewardOrWait(true, slot);
        if (wait) wait->setVisible(false);
        if (note) note->setVisible(true);
        deliverButton->setEnable(true);
        deleteButton->setEnable(true);
    } else {
        visibleRewardOrWait(false, slot);
        if (wait) wait->setVisible(true);
        if (note) note->setVisible(false);
    }
    // Enabled at this point only for an available order. An order short of goods keeps the button
    // enabled but untinted, while an uncollected truck reward disables it even when the goods are
    // there.
    if (deliverButton->isEnable()) {
        // The truck's reward must be collected before it carries another order.
        deliverButton->setEnable(!(npcOrderMgr && npcOrderMgr->hasTruckBonus()));
        if (deliverButton->isEnable() && deliverable) deliverButton->image->addEffTint();
    }
}

// Swaps the reward view for the waiting view. The visibility of waitTime also serves as the
// waiting flag: updateTime and onTouchSpeedUp do nothing while it is hidden.
void GUIOrderTable::visibleRewardOrWait(bool reward, int) {
    rewardPanel->setVisible(reward);
    if (waitTime) waitTime->setVisible(!reward);
    if (waitText) waitText->setVisible(!reward);
    speedUpButton->setVisible(!reward);
}

// Lays the items out three to a row in the map's key order. The fourth goes back to x = 0.1 of the
// width and down to y = 0.05 - 0.18 = -0.13 of the height. Callers run removeIconRequire first,
// since numbering starts again at 1.
void GUIOrderTable::addItemRequire(const std::map<std::string, int>& requirements) {
    float x = 0.1f * bgWidth;
    float y = 0.05f * bgHeight;
    int k = 0;
    for (const auto& [item, count] : requirements) {
        ++k;
        auto* image = new Image("product/" + item + ".png");
        image->setScale(0.6f);
        image->setScaleRoot(0.6f);
        BaseButton* button = addButton(BTN_REQUIRE + k, image);
        button->setPosition(x, y);
        button->itemId = item;
        button->addBehavior(new BubbleBehavior());
        button->addBehavior(new TouchTooltipBehavior());
        const int held = dataMgr ? dataMgr->getInventory()->getNumByType(item) : 0;
        LabelBM* have = addLabelBM(LABEL_HAVE + k, formatted(held), FONT_LARGE, -1);
        LabelBM* need = addLabelBM(LABEL_NEED + k, "/" + formatted(count), FONT_LARGE, -1);
        if (have && need) {
            have->setAnchorPoint(Point(0, 0.5f));
            need->setAnchorPoint(Point(0, 0.5f));
            if (held < count) have->setColor(kShortColour);
            const float lineY = y - image->getHeight() / 2 - have->getHeight() / 2;
            // Centres the two labels as one text under the picture: with widths 30 and 50 the pair
            // runs from x - 40 to x + 40, and the second label starts at x - 10.
            have->setPos(x - (have->getWidth() + need->getWidth()) / 2, lineY);
            need->setPos(have->getPositionX() + have->getWidth(), lineY);
        }
        // Pushed even when a label is null, so that one index means the same item in all three
        // vectors.
        requireButtons.push_back(button);
        needLabels.push_back(need);
        haveLabels.push_back(have);
        x += 0.15f * bgWidth;
        if (k % 3 == 0) {
            x = 0.1f * bgWidth;
            y -= 0.18f * bgHeight;
        }
    }
}

void GUIOrderTable::onButtonRelease(int id, eng::Touch* touch) {
    switch (id) {
        case BTN_DELIVER:
            doDeleiveOrder(0, true);
            break;
        case BTN_CLOSE:
            setVisible(false);
            break;
        case BTN_DELETE:
            doConfirmDeleteOrder();
            break;
        case BTN_SPEED_UP:
            onTouchSpeedUp(touch);
            break;
        default:
            // Ids outside the note and wait ranges, such as those of the requirement pictures, are
            // ignored there.
            onTouchNoteOrder(id, touch);
            break;
    }
}

// The slot is the id less its range's base: 104 and 204 both mean slot 4. A waiting slot can be
// selected too, which is how the speed-up button gets its target.
void GUIOrderTable::onTouchNoteOrder(int id, eng::Touch*) {
    if (id >= BTN_NOTE && id < BTN_NOTE + kSlots) {
        const int slot = id - BTN_NOTE;
        visibleRewardWithSlot(slot);
        if (ItemOderTable* note = getNote(slot)) note->image->addEffectSweep();
        selectedSlot = slot;
    } else if (id >= BTN_WAIT && id < BTN_WAIT + kSlots) {
        selectedSlot = id - BTN_WAIT;
        visibleRewardWithSlot(selectedSlot);
    }
}

// Draws the waiting state without reading the order again. The requirement widgets are not part of
// rewardPanel, so hiding the panel would leave them on screen; they are removed separately.
void GUIOrderTable::showWaitInsteadOfNote(int slot) {
    if (ItemOderTable* note = getNote(slot)) note->setVisible(false);
    if (BaseButton* wait = getWaitMarker(slot)) wait->setVisible(true);
    removeIconRequire();
    visibleRewardOrWait(false, 0);
}

// Does nothing while the truck is missing or moving, or when the selected slot has no available
// order. The truck leaves only after npcOrderMgr has accepted the delivery.
void GUIOrderTable::doDeleiveOrder(char bought, bool askLastCrop) {
    Car* car = truck();
    if (!car || car->isMoving() || !npcOrderMgr) return;
    OrderSlot* order = boardOrder(selectedSlot);
    if (!order || !order->getAvaiable()) return;
    // Closed before the manager is asked, so the dialog stays closed if the delivery is turned
    // down.
    setVisible(false);
    // Copied by value, so the effect below still has the delivered goods whatever the delivery
    // does to the slot.
    const std::map<std::string, int> goods = order->getRequire();
    if (!npcOrderMgr->doDeliverOrder(selectedSlot, NpcOrderMgr::kBoard, bought, askLastCrop)) return;
    showWaitInsteadOfNote(selectedSlot);
    refreshOrderTable();
    // game needs no test here: truck() found a car through it.
    GameWorld* world = game->world;
    if (effMgr && world->getMapLayer())
        effMgr->addEffUseItem(world->getMapLayer()->locationToScreen(car->getPosition()), goods, nullptr, 1);
    car->playMovingPayOrder(Car::kDepartDelay);
}

// Only asks. The deletion follows in onEventListenerConfirm, on a yes, and applies to the slot
// selected at that moment.
void GUIOrderTable::doConfirmDeleteOrder() {
    OrderSlot* order = boardOrder(selectedSlot);
    if (!order || !order->getAvaiable() || !guiMgr || !guiMgr->confirm) return;
    guiMgr->confirm->setTextDetail(localized("txt_confirm_delete_order"));
    guiMgr->confirm->setEventListenerConfirm(this);
    guiMgr->confirm->show();
}

void GUIOrderTable::onEventListenerConfirm(TypeGUIConfirm answer) {
    if (answer == GUI_CONFIRM_YES) doDeleteOrder();
}

void GUIOrderTable::doDeleteOrder() {
    if (!npcOrderMgr) return;
    npcOrderMgr->doDeleteOrder(selectedSlot, NpcOrderMgr::kBoard);
    showWaitInsteadOfNote(selectedSlot);
    // Unlike a delivery, a deletion leaves the dialog open, so the buttons must be switched off
    // here instead of at the next show().
    deliverButton->image->removeEffTint();
    deliverButton->setEnable(false);
    deleteButton->setEnable(false);
    refreshOrderTable();
}

void GUIOrderTable::onTouchSpeedUp(eng::Touch* touch) {
    if (!dataMgr || !dataMgr->checkUseGem(kSpeedUpPrice, true)) return;
    // A visible countdown means that the selected slot is waiting; otherwise there is no wait to
    // end.
    if (!waitTime || !waitTime->isVisible()) return;
    // Paid only for a slot that is there to be renewed, and once: a second tap before the new order
    // arrives would pay again for the same order.
    if (!boardOrder(selectedSlot) || !npcOrderMgr ||
        npcOrderMgr->isNewOrderPending(NpcOrderMgr::kBoard, selectedSlot))
        return;
    // The gems are taken before the new order is requested; a null touch skips only the effect.
    dataMgr->addXu(-kSpeedUpPrice);
    if (effMgr && touch) effMgr->addEffUseItem(touch->getLocation(), "ruby", kSpeedUpPrice, 0, 3);
    npcOrderMgr->sendGetNewOrder(selectedSlot, NpcOrderMgr::kBoard, 1);
}

// Only unhides the label. The next updateTime writes the remaining time, or hides the label again
// if none is left.
void GUIOrderTable::showWaitTime() {
    if (waitTime) waitTime->setVisible(true);
}

// Runs only while the countdown is showing. When less than 1 is left it hides the label and the
// speed-up button, so later calls return at once until a waiting view or showWaitTime shows the
// label again.
void GUIOrderTable::updateTime(float) {
    if (!isVisible() || !waitTime || !waitTime->isVisible()) return;
    OrderSlot* order = boardOrder(selectedSlot);
    if (!order) return;
    const long long left = order->getTimeToWait();
    if (left < 1) {
        waitTime->setText(utility ? utility->convertToStringTime(0).c_str() : "0");
        waitTime->setVisible(false);
        speedUpButton->setVisible(false);
        return;
    }
    waitTime->setText(utility ? utility->convertToStringTime(static_cast<long>(left)).c_str() : "");
    // Brings the button back when showWaitTime has shown the countdown alone.
    if (!speedUpButton->getVisible()) speedUpButton->setVisible(true);
}

// Sends the truck off with no delay, whereas doDeleiveOrder gives it kDepartDelay.
void GUIOrderTable::onListenerEvent() {
    if (Car* car = truck()) car->playMovingPayOrder(0);
}
