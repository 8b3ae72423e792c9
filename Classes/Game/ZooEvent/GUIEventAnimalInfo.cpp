/*
 * Lays out the zoo's key and ticket panel and keeps its numbers current. Building it creates the
 * widgets once and leaves the panel hidden; showing it rereads the ticket counts. The time update
 * is also where keys grow: it reads and writes the key count and clock held by the manager, then
 * redraws the icon, count and countdown from them. A purchase closes the panel, checks the rubies
 * and hands over to the manager.
 */
#include "Game/ZooEvent/GUIEventAnimalInfo.h"

#include <string>

#include "Game/Context/ContextProgressbar.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TouchTooltipBehavior.h"
#include "Network/GameClock.h"
#include "Utility/AnimalTicketConfig.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using eng::Point;

namespace {
constexpr int kTicketsShown = 2;

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

void GUIEventAnimalInfo::initGUI() {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The panel's origin is the middle of the screen, so the positions below are offsets from the
    // popup's centre, mostly fractions of its size.
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    popupWidth = background->getWidth();
    popupHeight = background->getHeight();
    const float W = popupWidth, H = popupHeight;
    if (CScaleSprite* frame = CScaleSprite::create("bg/bg_view_popup.png")) {
        frame->setAnchorPoint(Point(0.5f, 0.5f));
        frame->setPosition(0, -0.1f * H);
        surface->addChild(frame);
        innerFrame = frame;
    }
    if (LabelBM* title = addLabelBM(1, text("title_event_animal_info"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.35f * H);
    if (LabelBM* detail = addLabelBM(2, text("title_detail_gui_animal_info"), FONT_SMALL, 0.82f * W))
        detail->setPos(0, 0.12f * H);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.41f * W, 0.38f * H);
    close->addBehavior(new BubbleBehavior());

    // The key slot and its buy button stand on one row inside the inner frame, clear of its band: a
    // little lower, the slot's foot lay on the band.
    const float keyRowY = -0.32f * H;
    BaseButton* buy = addButton(BTN_BUY_KEY, "cuteAnimal/button.png");
    // Beside the key slot, inside the inner frame: at the popup's corner it straddled the frame's edge.
    buy->setPosition(0.33f * W, keyRowY);
    buy->addBehavior(new BubbleBehavior());
    // The ruby and its price laid out as on the other ruby buttons: placed left of the button's middle,
    // the price hung off its left edge.
    ContextProgressbar::addRubyPrice(buy, std::to_string(AnimalManager::kKeyPackRubies).c_str());

    // The key icon and both labels are children of the slot, so their positions are relative to it
    // and not to the popup.
    auto* slot = new Image(surface, "cuteAnimal/slot.png", 0, keyRowY);
    const float slotWidth = slot->getWidth();
    keyIcon = new Image(slot, "cuteAnimal/small_key.png", 0, 0);
    // This text and the timer's are placeholders that updateTime overwrites once the zoo is open
    // and the key clock is set.
    keyLabel = LabelBM::create(" 0/30", FONT_LARGE);
    if (keyLabel) {
        keyLabel->setAnchorPoint(Point(1, 0.5f));
        keyLabel->setPos(-keyIcon->getWidth(), 0);
        slot->addChild(keyLabel, 1);
    }
    timerLabel = LabelBM::create("20h:15", FONT_OUTLINE_SMALL);
    if (timerLabel) {
        timerLabel->setScale(1);
        timerLabel->setColor(eng::Color3B(0, 255, 0));
        timerLabel->setVisible(false);
        timerLabel->setPos(0.25f * slotWidth, 0);
        slot->addChild(timerLabel, 1);
    }
    // Where the icon moves when the keys are full and the hidden countdown leaves room on the
    // right.
    fullKeyIconPos = Point(0.15f * slotWidth, 0);
    addTicket();
    hide();
}

void GUIEventAnimalInfo::addTicket() {
    int i = 0;
    for (const auto& ticket : AnimalTicketConfig::share()->getTicketList()) {
        if (i >= kTicketsShown) break;
        ItemTicketAnimal item;
        // Ids start at 1 because 0 is the buy button; they also pick the tooltip text and key the
        // count labels.
        item.id = i + 1;
        item.imageName = ticket.imageName;
        item.name = ticket.name;
        // The step of 0.37 puts the two tickets at -0.18 and 0.19 of the popup's width.
        addItemTicket(item, item.id, -0.18f * popupWidth + i * 0.37f * popupWidth, -0.12f * popupHeight);
        ++i;
    }
}

void GUIEventAnimalInfo::addItemTicket(const ItemTicketAnimal& ticket, int id, float x, float y) {
    const std::string tip = text(("string_intro_ticket_animal_" + std::to_string(ticket.id)).c_str());
    BaseButton* button = addButton(id, ticket.imageName);
    button->image->setAnchorPointImage(Point(0.5f, 0.35f));
    button->setPosition(x, y);
    button->addBehavior(new BubbleBehavior());
    auto* tooltip = new TouchTooltipBehavior();
    tooltip->isText = true;
    tooltip->setString(tip);
    button->addBehavior(tooltip);
    LabelBM* count = addLabelBM(id, "0", FONT_OUTLINE_SMALL, -1);
    if (!count) return;
    // Anchored at its right edge, so a longer number grows to the left, away from the ticket's
    // picture.
    count->setAnchorPoint(Point(1, 0.5f));
    count->setPos(x - 0.6f * button->image->getWidth(), y);
    ticketLabels[id] = count;
}

LabelBM* GUIEventAnimalInfo::getTicketLabel(int id) const {
    auto found = ticketLabels.find(id);
    return found == ticketLabels.end() ? nullptr : found->second;
}

void GUIEventAnimalInfo::updateTicket() {
    if (!dataMgr || !utility) return;
    for (const auto& ticket : AnimalTicketConfig::share()->getTicketList()) {
        // Only the tickets the panel shows have a label.
        if (LabelBM* label = getTicketLabel(ticket.id))
            label->setText(utility->pointNumber(dataMgr->getMyInfo()->getAnimalTicket(ticket.name)).c_str());
    }
}

void GUIEventAnimalInfo::show() {
    updateTicket();
    BaseGUI::show();
}

void GUIEventAnimalInfo::refresh() {
    updateTicket();
    // Shows the countdown even with full keys; the next updateTime hides it again in that case.
    if (timerLabel) timerLabel->setVisible(AnimalManager::share()->getUnlockState() == ZooState::kOpen);
}

void GUIEventAnimalInfo::updateTime(float) {
    AnimalManager* zoo = AnimalManager::share();
    // A clock of -1 means no key time has been set yet, so there is nothing to count from.
    if (zoo->getUnlockState() != ZooState::kOpen || zoo->getLastKeyTime() == -1) return;
    const int now = static_cast<int>(GameClock::now());
    const bool full = zoo->getKey() >= AnimalManager::kMaxKeys;
    if (!full) {
        // A call adds at most one key and restarts the clock at the present second. With the clock
        // at 1000, the key comes at 1720 and the countdown is back at 720; at 1300 it would read
        // 420 s.
        if (now - zoo->getLastKeyTime() >= AnimalManager::kKeySeconds) {
            zoo->setKey(zoo->getKey() + 1);
            zoo->setLastKeyTime(now);
        }
    } else {
        // While the keys are full the clock follows the present, so the first key after spending
        // takes the whole 720 s instead of appearing at once.
        zoo->setLastKeyTime(now);
    }
    // Checked again because the step above may just have raised 29 to 30, and the layout must
    // match the new count.
    const bool nowFull = zoo->getKey() >= AnimalManager::kMaxKeys;
    if (timerLabel && utility) {
        timerLabel->setText(
            utility->convertToStringTime(AnimalManager::kKeySeconds - (now - zoo->getLastKeyTime())).c_str());
        timerLabel->setVisible(!nowFull);
    }
    if (keyIcon) keyIcon->setPos(nowFull ? fullKeyIconPos.x : 0, nowFull ? fullKeyIconPos.y : 0);
    if (keyLabel && keyIcon) {
        // The count's right edge follows the icon, so the icon has to be moved first.
        keyLabel->setPos(keyIcon->getPositionX() - (nowFull ? 0.7f : 1.0f) * keyIcon->getWidth(), 0);
        keyLabel->setText(
            (std::to_string(zoo->getKey()) + "/" + std::to_string(AnimalManager::kMaxKeys)).c_str());
    }
}

void GUIEventAnimalInfo::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_BUY_KEY:
            // The panel closes whatever the ruby check answers; the purchase goes on only when it
            // succeeds.
            hide();
            if (dataMgr && dataMgr->checkUseGem(AnimalManager::kKeyPackRubies, true))
                AnimalManager::share()->setConfirmBuyKey();
            return;
        case BTN_CLOSE:
            hide();
            return;
        // Ticket buttons end here: a tap on one has no action beyond its behaviors, such as the
        // tooltip.
        default:
            return;
    }
}
