/*
 * Runs one popup whose texts and countdown depend on the mode last set by doBackReindeer,
 * doExchangeCandyFinishEvent or doFinishEvent. Each of these writes the two texts and timeNext,
 * which updateTextTime then turns into the countdown or into hiding the popup. showGui refreshes
 * time and amounts before the popup appears, and updateTime keeps the countdown going while it is
 * visible. Scores, candy and event times come from NoelEventMgr. initGUI has to run first, since
 * showGui places the player's row by the background's size.
 */
#include "Game/ChristmasEvent/GUIInfoReindeerFull.h"

#include <memory>

#include "Game.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIGuideNoel.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/ItemTopNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/ChristmasEvent/RankingObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

namespace {
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

// Constructor and destructor are defined here, where RankingObject is a complete type; the header
// only forward-declares it, and the unique_ptr member needs the full type to delete its record.
GUIInfoReindeerFull::GUIInfoReindeerFull() = default;

GUIInfoReindeerFull::~GUIInfoReindeerFull() = default;

void GUIInfoReindeerFull::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // Places a button by shares of the background's size, measured from the popup's middle: with a
    // background 1000 wide, x = 0.46 lands 460 to the right.
    auto button = [&](int id, const char* frame, float x, float y) {
        BaseButton* b = addButton(id, frame);
        b->setPosition(x * w, y * h);
        b->addBehavior(new BubbleBehavior());
        return b;
    };
    button(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png", 0.46f, 0.36f);
    BaseButton* exchange = button(BTN_EXCHANGE, "event_noel/btn_exchange_candy_reindeer.png", 0.3f, -0.38f);
    candyLabel = LabelBM::create("0", FONT_OUTLINE_SMALL);
    // The candy amount is a child of the exchange button's image, so it is positioned relative to
    // that button and not to the popup.
    if (candyLabel) exchange->image->addChild(candyLabel, 2);
    button(BTN_RANKING, "event_noel/icon_cup.png", -0.4f, 0.3f);
    addImage("event_noel/img_icon_reindeer_full.png", 3, -0.2f * w, 0.05f * h);
    if (LabelBM* info = addLabelBM(LB_INFO, text("text_detail_reindeer_full"), FONT_SMALL, 0.6f * w)) {
        info->setColor(eng::Color3B(89, 34, 3));
        info->setPos(0.15f * w, 0.1f * h);
    }
    if (LabelBM* warning =
            addLabelBM(LB_WARNING, text("text_time_next_feed_reindeer"), FONT_OUTLINE_SMALL, -1))
        warning->setPos(0.15f * w, -0.1f * h);
    if (LabelBM* countdown = addLabelBM(LB_COUNTDOWN, "00:00", FONT_OUTLINE_SMALL, -1))
        countdown->setPos(0.15f * w, -0.18f * h);
    if (LabelBM* title = addLabelBM(10, text("text_title_info_lager"), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.37f * h);
    button(BTN_GUIDE, "event_noel/icon_help_candy.png", -0.4f, 0.15f);
    hide();
}

void GUIInfoReindeerFull::showGui() {
    // The player's row is made on the first show and reused afterwards. The screen owns
    // playerRecord, while the row is handed a plain pointer to it.
    if (!playerRow) {
        playerRow = new ItemTopNoel(BTN_PLAYER);
        addButton(playerRow, BTN_PLAYER);
        playerRow->addBehavior(new BubbleBehavior());
        playerRow->image->setPos(-0.377f * background->getWidth(), -0.356f * background->getHeight());
        playerRow->setNameRoom(ItemTopNoel::kWideNameRoom);
        playerRecord = std::make_unique<RankingObject>();
        playerRow->addOwnItem(playerRecord.get());
    }
    updateTextTime();
    updateTextScore();
    BaseGUI::show();
}

void GUIInfoReindeerFull::setTextWarningTime(const std::string& value) {
    if (LabelBM* warning = getLabelBM(LB_WARNING)) warning->setText(value.c_str());
}

void GUIInfoReindeerFull::setTextInfo(const std::string& value) {
    if (LabelBM* info = getLabelBM(LB_INFO)) info->setText(value.c_str());
}

void GUIInfoReindeerFull::doBackReindeer() {
    setTextInfo(text("text_detail_reindeer_full"));
    setTextWarningTime(text("text_warning_time__back_reindeer"));
    // This target is a point in time, which updateTextTime compares with GameClock::now().
    timeNext = NoelEventMgr::shared()->getSelectStart();
}

void GUIInfoReindeerFull::doExchangeCandyFinishEvent() {
    setTextInfo(text("text_warning_finish_event_noel"));
    setTextWarningTime(text("text_warning_time_exchange_candy_reindeer"));
    // Unlike the target in doBackReindeer, this value is the time remaining; once the event is
    // over, updateTextTime prints it without subtracting the clock.
    timeNext = NoelEventMgr::shared()->getTimeExchangCandy();
}

void GUIInfoReindeerFull::doFinishEvent() {
    setTextInfo(text("text_finish_event_noel"));
    setTextWarningTime("");
    // Zero makes updateTextTime return at its first test, so no countdown runs in this mode and
    // the popup does not hide itself.
    timeNext = 0;
    if (BaseButton* exchange = getButton(BTN_EXCHANGE)) exchange->setEnable(false);
}

// Skips the work while the popup is hidden. showGui therefore calls updateTextTime directly, as
// the popup may not be visible yet at that moment.
void GUIInfoReindeerFull::updateTime() {
    if (isVisible()) updateTextTime();
}

// Has two ways of counting. During the event timeNext is a fixed moment: with a target of 1000 and
// a clock at 940, 60 is shown, and at 1000 the popup hides. Outside it, timeNext is read again
// from the manager on each call and shown as it is, until it falls below 1 and the popup hides.
void GUIInfoReindeerFull::updateTextTime() {
    if (timeNext < 1) return;
    NoelEventMgr* event = NoelEventMgr::shared();
    LabelBM* countdown = getLabelBM(LB_COUNTDOWN);
    if (event->isDuringEventNoel()) {
        const long long left = timeNext - GameClock::now();
        if (left < 1) {
            // Clearing the target makes later calls return at once, so an expired countdown does
            // not hide the popup again when it is next shown.
            timeNext = 0;
            hide();
            return;
        }
        if (countdown && utility) countdown->setText(utility->convertToStringTime2(sat::toInt(left)).c_str());
        return;
    }
    timeNext = event->getTimeExchangCandy();
    if (timeNext < 1) {
        hide();
        return;
    }
    if (countdown && utility) countdown->setText(utility->convertToStringTime2(sat::toInt(timeNext)).c_str());
}

// Shows two different amounts: the player's row gets the event score, the exchange button the
// candy held now. The row is still null before the first showGui and is then skipped; without
// utility both read "0".
void GUIInfoReindeerFull::updateTextScore() {
    NoelEventMgr* event = NoelEventMgr::shared();
    if (playerRow) playerRow->setTextLbCandy(utility ? utility->pointNumber(event->getMyScore()) : "0");
    if (candyLabel) candyLabel->setText(utility ? utility->pointNumber(event->getMyCurCandy()).c_str() : "0");
}

void GUIInfoReindeerFull::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_EXCHANGE:
            if (guiMgr && guiMgr->exchangeCandyToGift) guiMgr->exchangeCandyToGift->showGui();
            break;
        case BTN_CLOSE:
            hide();
            break;
        case BTN_RANKING:
        // The cup button and the player's own row open the same ranking. None of the screens
        // opened here closes this one.
        case BTN_PLAYER:
            if (guiMgr && guiMgr->rankingNoel) guiMgr->rankingNoel->showGui();
            break;
        case BTN_GUIDE:
            if (guiMgr && guiMgr->guideNoel) guiMgr->guideNoel->show();
            break;
        default:
            break;
    }
}
