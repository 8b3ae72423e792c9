/*
 * Draws the boat's crates with the detail of the selected one, and turns its buttons into fill,
 * help and departure calls on the order boat manager. initGUI() must run first to build the
 * controls; refresh() then fills them from the manager, and the fill reply comes back through
 * processDoFillOrderBoat(). selected holds the id of a crate button, not a crate index, and is -1
 * for none; the detail panel and the crate actions start from it. Fills that need a word from the
 * player go through the item dialog and resume in the two listeners.
 */
#include "Game/OrderBoat/GUIOrderBoatTable.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/OrderBoat/CrateObject.h"
#include "Game/OrderBoat/ItemOrderBoat.h"
#include "Game/OrderBoat/OrderBoatMgr.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using eng::Point;

namespace {
std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
// Negative once the moment has passed: until 1000 and a clock at 940 give 60, a clock at 1010
// gives -10.
int secondsLeft(long long until) {
    const long long left = until - GameClock::now();
    return static_cast<int>(left);
}
std::string timeText(long long until) {
    return utility ? utility->convertToStringTime2(secondsLeft(until)) : "";
}
std::string numberText(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}
}  // namespace

// Three rows of four places, left to right, as fractions of the background size: -0.34 on a
// background 1000 wide is an x of -340. Entry k is where crate k of the boat's list ends up.
GUIOrderBoatTable::GUIOrderBoatTable()
    : cratePositions{{-0.34f, 0.202f},  {-0.25f, 0.162f},  {-0.15f, 0.129f},  {-0.04f, 0.095f},
                     {-0.37f, -0.02f},  {-0.28f, -0.06f},  {-0.18f, -0.094f}, {-0.07f, -0.119f},
                     {-0.37f, -0.235f}, {-0.27f, -0.279f}, {-0.17f, -0.31f},  {-0.07f, -0.33f}} {}

GUIOrderBoatTable::~GUIOrderBoatTable() = default;

OrderBoatMgr* GUIOrderBoatTable::boat() {
    return npcOrderMgr ? npcOrderMgr->getOrderBoatMgr() : nullptr;
}

// Positions are fractions of the background, so initGUI() must have read its size first. The
// result can be null, so callers check it before using the label.
LabelBM* GUIOrderBoatTable::placeLabel(int id, const std::string& text, FontType font, float x, float y) {
    LabelBM* label = addLabelBM(id, text, font, -1);
    if (label) label->setPos(x * bgWidth, y * bgHeight);
    return label;
}

Image* GUIOrderBoatTable::placeImage(int id, const std::string& frame, float x, float y) {
    return addImage(frame, id, x * bgWidth, y * bgHeight);
}

BaseButton* GUIOrderBoatTable::placeButton(int id, const std::string& frame, float x, float y) {
    BaseButton* button = addButton(id, frame);
    if (!button) return nullptr;
    button->setPosition(x * bgWidth, y * bgHeight);
    button->addBehavior(new BubbleBehavior());
    return button;
}

void GUIOrderBoatTable::initGUI() {
    background = addImage("bg/bg_order.png", IMG_BACKGROUND, 0, 0);
    // Read before anything is placed, because the place functions multiply by these two sizes.
    bgWidth = background->getWidth();
    bgHeight = background->getHeight();
    addImage("bg/bg_view_order_1.png", 0.258f * bgWidth, 0);
    closeButton = placeButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png", 0.4f, 0.4f);
    planeButton = placeButton(BTN_PLANE, "guiOrderBoard/btn_plane_order.png", 0.42f, -0.36f);
    fillButton = placeButton(BTN_FILL, "guiInventory/btnCheck.png", 0.42f, 0.05f);
    helpButton = placeButton(BTN_HELP, "btn_bg_1.png", 0.255f, -0.15f);
    if (helpButton) {
        Image* picture = helpButton->image;
        const float w = picture->getWidth();
        const float h = picture->getHeight();
        if (LabelBM* caption =
                LabelBM::create(localized("text_help_order_boat").c_str(), FONT_OUTLINE_SMALL)) {
            caption->setPos(-0.1f * w, -0.05f * h);
            picture->addChild(caption);
            const float y = caption->getPositionY();
            // The counter is two labels, so each half can change alone. The second starts where
            // the first ends: on a button 200 wide with a first half of 30, they start at 50 and
            // 80.
            helpAskedLabel = LabelBM::create("(1/", FONT_OUTLINE_SMALL);
            helpMaxLabel = LabelBM::create("2)", FONT_OUTLINE_SMALL);
            if (helpAskedLabel && helpMaxLabel) {
                helpAskedLabel->setAnchorPoint(Point(0, 0.5f));
                helpAskedLabel->setPos(0.25f * w, y);
                helpMaxLabel->setAnchorPoint(Point(0, 0.5f));
                helpMaxLabel->setPos(0.25f * w + helpAskedLabel->getWidth(), y);
                picture->addChild(helpAskedLabel);
                picture->addChild(helpMaxLabel);
            }
        }
    }
    departureLabel = placeLabel(LABEL_DEPARTURE_CAPTION, localized("text_time_boat_departure"),
                                FONT_OUTLINE_SMALL, 0.2f, 0.29f);
    countdownLabel = placeLabel(LABEL_COUNTDOWN, "100:100", FONT_OUTLINE_SMALL, 0.05f, 0.21f);
    if (countdownLabel) countdownLabel->setAnchorPoint(Point(0, 0.5f));
    if (LabelBM* caption =
            placeLabel(LABEL_BONUS_CAPTION, localized("text_bonus_finish_order"), FONT_SMALL, 0.18f, -0.24f))
        caption->setColor(eng::Color3B(89, 34, 3));
    bonusExpLabel = placeLabel(LABEL_BONUS_EXP, "200", FONT_OUTLINE_LARGE, 0.14f, -0.33f);
    // Anchored at its right edge, a longer number grows to the left, away from the icon beside it.
    if (bonusExpLabel) bonusExpLabel->setAnchorPoint(Point(1, 0.5f));
    bonusExpIcon = placeImage(IMG_BONUS_EXP, "guiInfo/iconExp.png", 0.165f, -0.33f);
    bonusExpIcon->setScale(0.4f);
    // Stays disabled until showBonusEarned() enables it.
    bonusExpIcon->setDisable();
    bonusTicketLabel = placeLabel(LABEL_BONUS_TICKET, "20", FONT_OUTLINE_LARGE, 0.27f, -0.33f);
    if (bonusTicketLabel) bonusTicketLabel->setAnchorPoint(Point(1, 0.5f));
    bonusTicketIcon = placeImage(IMG_TICKET, "ticket/ticket.png", 0.3f, -0.33f);
    bonusTicketIcon->setDisable();
    itemButton = placeButton(BTN_ITEM, "product/food_sheep.png", 0.14f, 0.06f);
    if (itemButton) itemButton->addBehavior(new TouchTooltipBehavior());
    heldLabel = placeLabel(LABEL_HELD, "2/", FONT_OUTLINE_SMALL, 0.15f, -0.05f);
    if (heldLabel) heldLabel->setAnchorPoint(Point(1, 0.5f));
    // The needed count starts where the held count ends ("6/" then "4"); a start left of that end
    // would print the two over each other.
    neededLabel = placeLabel(LABEL_NEEDED, "2", FONT_OUTLINE_SMALL, 0.15f, -0.05f);
    if (neededLabel) neededLabel->setAnchorPoint(Point(0, 0.5f));
    goldIcon = placeImage(IMG_GOLD, "guiInfo/iconGold.png", 0.32f, 0.08f);
    goldIcon->setScale(0.6f);
    expIcon = placeImage(IMG_EXP, "guiInfo/iconExp.png", 0.32f, 0);
    expIcon->setScale(0.4f);
    goldLabel = placeLabel(LABEL_GOLD, "100", FONT_OUTLINE_SMALL, 0.29f, 0.08f);
    if (goldLabel) goldLabel->setAnchorPoint(Point(1, 0.5f));
    expLabel = placeLabel(LABEL_EXP, "100", FONT_OUTLINE_SMALL, 0.29f, 0);
    if (expLabel) expLabel->setAnchorPoint(Point(1, 0.5f));
    placeLabel(LABEL_TITLE, localized("text_title_gui_order_boat"), FONT_OUTLINE_LARGE, 0, 0.4f);
    for (int i = 0; i < kCrateButtons; ++i) {
        auto* crate = new ItemOrderBoat(BTN_CRATE + i);
        addButton(crate, BTN_CRATE + i);
        // Buttons run backwards against the places: button 0 gets place 11 and draw order 12,
        // button 11 gets place 0 and order 1. The lower rows are thereby drawn over the upper ones
        // where they overlap. refresh() counts backwards in the same way, and the two must stay in
        // step.
        const Point& at = cratePositions[kCrateButtons - 1 - i];
        crate->setPosition(at.x * bgWidth, at.y * bgHeight);
        crate->image->setZOrder(kCrateButtons - i);
        crate->addBehavior(new BubbleBehavior());
    }
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    clean();
    hide();
}

ItemOrderBoat* GUIOrderBoatTable::getCrateButton(int id) {
    return dynamic_cast<ItemOrderBoat*>(getButton(id));
}

CrateObject* GUIOrderBoatTable::selectedCrate() {
    // Looked up anew on each call, as refresh() can give the button another crate or none.
    ItemOrderBoat* button = selected >= 0 ? getCrateButton(selected) : nullptr;
    return button ? button->getCrate() : nullptr;
}

// --- Drawing ---

void GUIOrderBoatTable::clean() {
    // selected is left alone, so that refresh() can show the same detail again after the redraw;
    // cleanAll() drops it as well.
    if (itemButton) itemButton->setVisible(false);
    for (Image* icon : {goldIcon, expIcon, bonusExpIcon, bonusTicketIcon})
        if (icon) icon->setVisible(false);
    for (BaseButton* button : {fillButton, helpButton, planeButton})
        if (button) button->setVisible(false);
    for (LabelBM* label : {heldLabel, neededLabel, bonusExpLabel, bonusTicketLabel})
        if (label) label->setVisible(false);
    for (int i = 0; i < kCrateButtons; ++i) {
        if (ItemOrderBoat* crate = getCrateButton(BTN_CRATE + i)) {
            crate->setVisible(false);
            // Crates belong to the manager's list, so a button beyond the end of a shorter new
            // list must not keep an old one.
            crate->refresh(nullptr);
        }
    }
}

void GUIOrderBoatTable::cleanAll() {
    clean();
    selected = -1;
}

void GUIOrderBoatTable::refresh() {
    clean();
    OrderBoatMgr* mgr = boat();
    if (!mgr || !background) return;
    if (mgr->getDepartureTime() > 0) {
        if (departureLabel) departureLabel->setVisible(true);
        if (countdownLabel) {
            countdownLabel->setVisible(true);
            countdownLabel->setText(timeText(mgr->getDepartureTime()).c_str());
        }
    }
    if (mgr->getBonusExp() > 0) {
        if (bonusExpLabel) {
            bonusExpLabel->setText(numberText(mgr->getBonusExp()).c_str());
            bonusExpLabel->setVisible(true);
        }
        bonusExpIcon->setVisible(true);
        bonusExpIcon->setDisable();
    }
    if (!mgr->getBonusTicket().empty()) {
        if (bonusTicketLabel) {
            bonusTicketLabel->setText("1");
            bonusTicketLabel->setVisible(true);
        }
        bonusTicketIcon->setVisible(true);
        bonusTicketIcon->setDisable();
    }
    planeButton->setVisible(true);
    const std::vector<CrateObject*>& crates = mgr->getCrates();
    // Crate k goes on button 11 - k, which stands at place k: crate 0 on button 11, crate 3 on
    // button 8. Crates past the twelfth have no button.
    for (int k = 0; k < static_cast<int>(crates.size()) && k < kCrateButtons; ++k) {
        if (ItemOrderBoat* button = getCrateButton(BTN_CRATE + kCrateButtons - 1 - k)) {
            button->setVisible(true);
            button->refresh(crates[k]);
        }
    }
    // Needs the crates on their buttons, from which the detail is read, so it follows the loop.
    visibleItemForcusByIndex(selected);
    if (mgr->canReceiveBonusOrder()) {
        showBonusEarned();
    } else {
        // An unearned bonus leaves the plane disabled, unless the manager lets it leave without
        // the order.
        planeButton->setDisable();
        if (mgr->canMoveNowDontOrder()) planeButton->setEnable(true);
    }
    const bool own = Game::isMyFarm();
    // Comes last, because the steps above show these parts without asking whose farm it is: a
    // visitor gets neither the plane nor the bonus.
    planeButton->setVisible(own);
    for (int id : {LABEL_BONUS_CAPTION, LABEL_BONUS_EXP, LABEL_BONUS_TICKET})
        if (LabelBM* label = getLabelBM(id)) label->setVisible(own);
    bonusExpIcon->setVisible(own);
    bonusTicketIcon->setVisible(own);
}

void GUIOrderBoatTable::showBonusEarned() {
    OrderBoatMgr* mgr = boat();
    if (!mgr) return;
    bonusTicketIcon->setImage("product/" + mgr->getBonusTicket() + ".png");
    bonusTicketIcon->setScale(0.7f);
    bonusTicketIcon->setEnable(true);
    planeButton->setEnable(true);
    bonusExpIcon->setEnable(true);
}

void GUIOrderBoatTable::hideDetail() {
    if (itemButton) itemButton->setVisible(false);
    for (LabelBM* label : {goldLabel, expLabel, heldLabel, neededLabel})
        if (label) label->setVisible(false);
    for (Image* icon : {goldIcon, expIcon})
        if (icon) icon->setVisible(false);
    if (fillButton) fillButton->setVisible(false);
    if (helpButton) helpButton->setVisible(false);
}

void GUIOrderBoatTable::visibleItemForcusByIndex(int id) {
    // Clearing first means that an early return below leaves an empty panel: no selection, no
    // crate on the button, or a crate already filled.
    hideDetail();
    OrderBoatMgr* mgr = boat();
    if (selected < 0 || !mgr) return;
    ItemOrderBoat* button = getCrateButton(id);
    CrateObject* crate = button ? button->getCrate() : nullptr;
    if (!crate || crate->filled) return;
    // Asking for help is for the owner; the fill button at the end is shown to visitors too, so a
    // friend can fill the crate.
    if (Game::isMyFarm() && helpButton) helpButton->setVisible(true);
    if (itemButton) {
        itemButton->itemId = crate->itemId;
        itemButton->image->setImage("product/" + crate->itemId + ".png");
        itemButton->setVisible(true);
        itemButton->image->addEffectBubble();
    }
    updateTextHelp(mgr->getCountHelped(), mgr->getMaxHelp());
    upateTextNumItem(crate->count, crate->itemId);
    if (crate->exp > 0) {
        if (expLabel) {
            expLabel->setText(numberText(crate->exp).c_str());
            expLabel->setVisible(true);
        }
        expIcon->setVisible(true);
    }
    if (crate->gold > 0) {
        if (goldLabel) {
            goldLabel->setText(numberText(crate->gold).c_str());
            goldLabel->setVisible(true);
        }
        goldIcon->setVisible(true);
    }
    if (fillButton) fillButton->setVisible(true);
}

void GUIOrderBoatTable::updateTextHelp(int asked, int max) {
    if (helpAskedLabel) helpAskedLabel->setText(("(" + std::to_string(asked) + "/").c_str());
    if (helpMaxLabel) helpMaxLabel->setText((std::to_string(max) + ")").c_str());
    // With 1 of 2 asked the counter reads (1/2) and the button works; at 2 of 2 it is disabled.
    if (helpButton) helpButton->setEnable(asked < max);
}

void GUIOrderBoatTable::upateTextNumItem(int needed, const std::string& item) {
    const int held = dataMgr ? dataMgr->getNumItemInventory(item) : 0;
    if (heldLabel) {
        heldLabel->setText((std::to_string(held) + "/").c_str());
        // Red while the stock is short: 1 held of 4 shows a red 1/ and then 4. An equal stock
        // counts as enough and is white.
        heldLabel->setColor(held < needed ? eng::Color3B(255, 0, 0) : eng::Color3B(255, 255, 255));
        heldLabel->setVisible(true);
    }
    if (neededLabel) {
        neededLabel->setText(std::to_string(needed).c_str());
        neededLabel->setVisible(true);
    }
}

void GUIOrderBoatTable::updateTime() {
    OrderBoatMgr* mgr = boat();
    // A hidden countdown is skipped, so once hidden below it stays off until refresh() shows it
    // for a departure time above 0.
    if (!mgr || !isVisible() || !countdownLabel || !countdownLabel->isVisible()) return;
    countdownLabel->setText(timeText(mgr->getDepartureTime()).c_str());
    if (secondsLeft(mgr->getDepartureTime()) == 0) countdownLabel->setVisible(false);
}

// --- Buttons ---

void GUIOrderBoatTable::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_FILL:
            doFillBox(0);
            break;
        case BTN_HELP:
            doNeedHelpBox();
            break;
        case BTN_PLANE:
            onTouchPlane();
            break;
        default:
            if (id >= BTN_CRATE && id < BTN_CRATE + kCrateButtons) {
                // Set before the call, which shows nothing while selected is below 0.
                selected = id;
                visibleItemForcusByIndex(id);
            }
            break;
    }
}

void GUIOrderBoatTable::doFillBox(char bought) {
    OrderBoatMgr* mgr = boat();
    CrateObject* crate = selectedCrate();
    if (!mgr || !crate || crate->filled) return;
    // With one command in flight, the next press raises the count to 2 and is ignored, and the one
    // after raises it to 3 and reloads the boat, so a lost answer does not lock the crate for
    // good.
    if (crate->requestsInFlight > 0) {
        // A second press while the crate's request is unanswered: the boat is reloaded.
        if (++crate->requestsInFlight > 2) {
            mgr->sendGetDataOrder(dataMgr ? dataMgr->getCurrentInfo()->getUId() : 0, 0, 0);
            hide();
        }
        return;
    }
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    // 1 fills at once. 2 and 0 both open the dialog and send nothing yet; this screen registers as
    // its listener, and the fill follows from there. Another result does nothing.
    switch (mgr->canFillCrate(crate)) {
        case 1:
            mgr->doFillCrate(crate, bought);
            break;
        case 2:
            if (!dialog) return;
            dialog->initWithDataLast({{crate->itemId, crate->count}});
            dialog->setEventMissItemListener(this);
            break;
        case 0:
            if (!dialog) return;
            dialog->initWithItem(crate->itemId, crate->count);
            dialog->setEventMissItemListener(this);
            break;
        default:
            break;
    }
}

void GUIOrderBoatTable::onDoMissItemListener(std::map<std::string, int> items) {
    OrderBoatMgr* mgr = boat();
    CrateObject* crate = selectedCrate();
    if (!mgr || !crate) return;
    auto bought = items.find(crate->itemId);
    // Counts the crate's own item: with 2 of it bought, boughtCount is 2, and other entries of the
    // map are ignored.
    crate->boughtCount = bought == items.end() ? 0 : bought->second;
    // A fill that did not go out must not leave a bought count behind for the next one.
    if (!mgr->doFillCrate(crate, 1)) crate->boughtCount = 0;
}

void GUIOrderBoatTable::onDoLassItemListener(std::map<std::string, int> items) {
    OrderBoatMgr* mgr = boat();
    if (!mgr) return;
    // An empty map means the departure without an order, which onTouchPlane() opens with an empty
    // list; a fill names its item.
    if (items.empty()) {
        mgr->doCastOff();
        return;
    }
    if (CrateObject* crate = selectedCrate()) mgr->doFillCrate(crate, 0);
}

void GUIOrderBoatTable::enablePlaneOnlyForEmptyBoat() {
    OrderBoatMgr* mgr = boat();
    // An enabled plane may be switched off here, but a disabled one is never switched on; that is
    // left to refresh() and showBonusEarned().
    if (planeButton && planeButton->isEnable() && mgr) planeButton->setEnable(mgr->canMoveNowDontOrder());
}

void GUIOrderBoatTable::doNeedHelpBox() {
    OrderBoatMgr* mgr = boat();
    CrateObject* crate = selectedCrate();
    if (!mgr) return;
    // A crate is asked for once, not while a command for it is pending, and not past the boat's
    // limit.
    if (crate && crate->requestsInFlight == 0 && !crate->helpAsked && !mgr->hadMaxNeedHelp()) {
        mgr->needHelpFillCrate(crate);
        if (ItemOrderBoat* button = getCrateButton(selected)) button->requireHelpCloseBox();
        updateTextHelp(mgr->getCountHelped(), mgr->getMaxHelp());
    }
    enablePlaneOnlyForEmptyBoat();
}

void GUIOrderBoatTable::onTouchPlane() {
    OrderBoatMgr* mgr = boat();
    if (!mgr) return;
    if (mgr->isFillAllCrate()) {
        mgr->doUpdateDeparture();
        selected = -1;
        return;
    }
    if (!mgr->canMoveNowDontOrder()) return;
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (!dialog) return;
    dialog->initWithDataMiss({});
    dialog->setTextDetail(localized("text_move_plane_now_no_order"));
    dialog->setEventMissItemListener(this);
    dialog->setInfoGuiWithType(true);
}

void GUIOrderBoatTable::processDoFillOrderBoat(char index, char, bool success, bool) {
    ItemOrderBoat* found = nullptr;
    for (int i = 0; i < kCrateButtons && !found; ++i) {
        ItemOrderBoat* button = getCrateButton(BTN_CRATE + i);
        // The reply names the crate by its index, which differs from the button's number, so the
        // visible buttons are searched.
        if (button && button->getVisible() && button->getCrate() && button->getCrate()->index == index)
            found = button;
    }
    if (!found) return;
    found->closeBox(success);
    if (!success && effMgr) {
        Image* box = found->image;
        effMgr->addEffText(box->getParent()->convertToWorldSpace(box->getPosition()),
                           localized("text_finished_order_boat"), 3);
    }
    // The panel is emptied after either outcome, even when another crate is selected.
    hideDetail();
    enablePlaneOnlyForEmptyBoat();
    OrderBoatMgr* mgr = boat();
    // Unless the boat is now full, the bonus stays as it is.
    if (!mgr || !mgr->isFillAllCrate()) return;
    if (effMgr)
        effMgr->playEffTicketShow(
            bonusTicketIcon->getParent()->convertToWorldSpace(bonusTicketIcon->getPosition()), 3);
    showBonusEarned();
}
