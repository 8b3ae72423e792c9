/*
 * Runs the reindeer feeding screen in two layouts, choosing a food and feeding it. showGui asks
 * NoelEventMgr which one applies, then lays the state of a full reindeer over it and refreshes the
 * figures. Pressing the feed button starts a hold that updateTime turns into repeated feeds;
 * releasing it feeds once more and ends the hold. playAniEat starts the eating movement, and
 * onAnimationEvent brings both reindeer back to idle. Time windows, food and scores are read from
 * NoelEventMgr when needed, while the screen keeps the hold timers and the player's card.
 */
#include "Game/ChristmasEvent/GUIFeedReindeer.h"

#include <algorithm>
#include <memory>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Effect/EffectStoreItem.h"
#include "Game.h"
#include "Game/ChristmasEvent/BehaviorTooltipCandy.h"
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"
#include "Game/ChristmasEvent/GUIGuideNoel.h"
#include "Game/ChristmasEvent/GUIRankingNoel.h"
#include "Game/ChristmasEvent/ItemTopNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/ChristmasEvent/RankingObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/Progressbar.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Saturating.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/director/Director.h"

namespace {
NoelEventMgr* mgr() {
    return NoelEventMgr::shared();
}
std::string text(const char* key) {
    return CCLocalizedString(key, key);
}
}  // namespace

GUIFeedReindeer::GUIFeedReindeer() = default;

GUIFeedReindeer::~GUIFeedReindeer() {
    // The reindeer report to this object; cutting the tie keeps a late animation event from
    // reaching a destroyed screen.
    if (bigReindeer) bigReindeer->setAnimationListener(nullptr);
    if (smallReindeer) smallReindeer->setAnimationListener(nullptr);
}

void GUIFeedReindeer::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // The stage, with the foreground on its foot, stands between the countdown above it and the
    // player's card below, whose texts would otherwise run across their edges.
    Image* stage = addImage("event_noel/img_bg_1_gui_feed_reindeer.png", 3, -0.1f * w, 0.08f * h);
    addImage("event_noel/img_bg_2_gui_feed_reindeer.png", 4, -0.1f * w, -0.09f * h);
    bigReindeer = creatAnimation(stage);
    // A non-null reindeer proves that animationMgr exists, since creatAnimation returns null
    // without it, so the manager is used unchecked here.
    if (bigReindeer) {
        animationMgr->playA(bigReindeer, "idle", -1);
        bigReindeer->setPosition(eng::Point(0.1f * w, 0));
    }
    smallReindeer = animationMgr ? animationMgr->createGuiAnimation("reindeer_gui_small", true) : nullptr;
    if (smallReindeer) {
        smallReindeer->setAnimationListener(this);
        smallReindeer->setFlipY(true);
        stage->addChild(smallReindeer);
        smallReindeer->setPosition(eng::Point(-0.15f * w, 0));
        animationMgr->playA(smallReindeer, "idle", -1);
    }

    // The bottom row starts right of the player's card in the bottom left corner.
    auto button = [&](int id, const char* frame, float x, float y) {
        BaseButton* b = addButton(id, frame);
        b->setPosition(x * w, y * h);
        b->addBehavior(new BubbleBehavior());
        return b;
    };
    BaseButton* exchange = button(BTN_EXCHANGE, "event_noel/btn_exchange_candy_reindeer.png", 0.36f, 0.2f);
    candyLabel = LabelBM::create("0", FONT_OUTLINE_SMALL);
    if (candyLabel) exchange->image->addChild(candyLabel, 2);
    button(BTN_FEED, "event_noel/btn_feed_reindeer.png", 0.33f, -0.4f)
        ->setText(text("text_good_meal_reindeer"), FONT_OUTLINE_SMALL);
    button(BTN_SELECT_FOOD, "event_noel/btn_select_food_reindeer.png", 0.1f, -0.4f)
        ->setText(text("text_select_food_reindeer"), FONT_OUTLINE_SMALL);
    button(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png", 0.46f, 0.36f);
    if (LabelBM* status = addLabelBM(LB_STATUS, text("text_time_remain"), FONT_OUTLINE_SMALL, -1))
        status->setPos(0.1f * w, 0.4f * h);
    if (LabelBM* countdown = addLabelBM(LB_COUNTDOWN, "00:00", FONT_OUTLINE_SMALL, -1))
        countdown->setPos(0.1f * w, 0.33f * h);
    // Shares its place with BTN_SELECT_FOOD; each layout hides one of the two. The picture stands
    // in until setImgIconItemSelected loads the food's own.
    BaseButton* food = button(BTN_FOOD, "guiInfo/iconExp.png", 0.1f, -0.4f);
    food->addBehavior(new BehaviorTooltipCandy());
    foodLabel = addLabelBM(LB_FOOD_COUNT, "0", FONT_OUTLINE_SMALL, -1);
    if (foodLabel) foodLabel->setPos(0.1625f * w, -0.4f * h);
    BaseButton* reselect = button(BTN_RESELECT, "event_noel/btn_feed_reindeer.png", -0.075f, -0.4f);
    reselect->setText(text("text_reselect_food_reindeer"), FONT_OUTLINE_SMALL);
    auto* gem = new Image("payment_gem/icon_gem_small.png");
    reselect->addIcon(gem, eng::Point(0, 0));
    LabelBM* price = LabelBM::create(std::to_string(mgr()->getGemRespin()).c_str(), FONT_OUTLINE_SMALL);
    if (price) {
        // Anchored at its right end because layoutReselect places the price by that end.
        price->setAnchorPoint(eng::Point(1, 0.5f));
        reselect->image->addChild(price, 2);
    }
    layoutReselect(reselect, gem, price);
    button(BTN_RANKING, "event_noel/icon_cup.png", -0.4f, 0.3f);
    button(BTN_GUIDE, "event_noel/icon_help_candy.png", -0.4f, 0.15f);
    progressBar = new Progressbar("event_noel/img_progress_feed_reindeer.png",
                                  "event_noel/img_bg_progress_feed_reindeer.png");
    progressBar->setPos(0.1f * w, 0.15f * h);
    surface->addChild(progressBar);
    auto* marker = new Image("event_noel/icon_reindeer_progress.png");
    marker->setPos(-progressBar->getWidth() / 2, 0);
    progressBar->addChild(marker);
    progressBar->setPercent(100, false);
    hide();
}

void GUIFeedReindeer::layoutReselect(BaseButton* reselect, Image* gem, LabelBM* price) {
    // The caption, the price and its gem side by side across the button's middle, the picture widened
    // when they need more room: at fixed shares of the button the caption ran past its left end.
    LabelBM* caption = reselect->getLabel();
    if (!caption || !price) return;
    // With a caption of 100, a price of 30 and a gem of 20, the gap is 4, the row 158 and the room
    // needed 178, half a gem spare at either end. The row starts at x -79, so the caption's middle
    // is at -29, the price's right end at 55 and the gem's middle at 69, and the row ends at 79.
    const float gap = 0.2f * gem->getWidth();
    const float row = caption->getWidth() + 2 * gap + price->getWidth() + gem->getWidth();
    if (CScaleSprite* picture = reselect->image->getSprite()) {
        const float needed = row + gem->getWidth();
        if (picture->getWidth() > 0 && needed > picture->getWidth())
            picture->setScaleX(picture->getScaleX() * needed / picture->getWidth());
    }
    float x = -row / 2;
    reselect->setPosText(x + caption->getWidth() / 2, 0);
    x += caption->getWidth() + gap + price->getWidth();
    price->setPos(x, 0);
    gem->setPos(x + gap + gem->getWidth() / 2, 0);
}

QELAnimation* GUIFeedReindeer::creatAnimation(eng::Node* node) {
    // Null without a manager, a parent node or the animation itself, so callers check the result.
    if (!animationMgr || !node) return nullptr;
    QELAnimation* reindeer = animationMgr->createGuiAnimation("reindeer_gui_big", true);
    if (!reindeer) return nullptr;
    reindeer->setAnimationListener(this);
    node->addChild(reindeer);
    return reindeer;
}

void GUIFeedReindeer::showGui() {
    // The player's card is made on the first show and kept. The row is handed a bare pointer to
    // the record, which playerRecord owns, so the record must live as long as the row uses it.
    if (!playerRow) {
        playerRow = new ItemTopNoel(0);
        // The screen owns the row without filing it: taps on it do nothing here.
        keepButton(playerRow);
        surface->addChild(playerRow->image);
        playerRow->image->setPos(-0.377f * background->getWidth(), -0.356f * background->getHeight());
        playerRow->setNameRoom(ItemTopNoel::kWideNameRoom);
        playerRecord = std::make_unique<RankingObject>();
        playerRow->addOwnItem(playerRecord.get());
    }
    if (mgr()->isMustSelect())
        visibleGuiWaitSelectFood();
    else
        visibleGuiWaitFeed();
    setImgIconItemSelected();
    // Must follow the layout calls: it overwrites the status text and the feed button's state that
    // visibleGuiWaitFeed has just set.
    checkReindeerFull();
    BaseGUI::show();
    updateTextLbScore();
    updateTextNumFood();
}

// The part both layouts share: the select button on one side, reselect, feed, food count and
// progress bar on the other. Both reindeer are turned on either way, which undoes a hide left by
// visibleGuiWaitFeed.
void GUIFeedReindeer::visibleSelectFood(bool selecting) {
    setVisibleBtn(BTN_SELECT_FOOD, selecting);
    setVisibleBtn(BTN_RESELECT, !selecting);
    setVisibleBtn(BTN_FEED, !selecting);
    if (foodLabel) foodLabel->setVisible(!selecting);
    if (progressBar) progressBar->setVisible(!selecting);
    if (bigReindeer) bigReindeer->setVisible(true);
    if (smallReindeer) smallReindeer->setVisible(true);
}

void GUIFeedReindeer::visibleGuiWaitSelectFood() {
    visibleSelectFood(true);
    setVisibleBtn(BTN_FOOD, false);
    const bool open = mgr()->isDuringTimeSelectFood();
    // Outside the choosing window this layout still shows, with its button disabled and another
    // status text.
    if (BaseButton* select = getButton(BTN_SELECT_FOOD)) select->setEnable(open);
    if (LabelBM* status = getLabelBM(LB_STATUS))
        status->setText(
            text(open ? "text_time_remain_feed_reindeer" : "text_time_remain_select_food_reindeer_next")
                .c_str());
}

void GUIFeedReindeer::visibleGuiWaitFeed() {
    // Comes first because it shows the bar and both reindeer, which the lines below hide again
    // outside the feeding window.
    visibleSelectFood(false);
    if (LabelBM* status = getLabelBM(LB_STATUS)) status->setVisible(true);
    if (LabelBM* countdown = getLabelBM(LB_COUNTDOWN)) countdown->setVisible(true);
    updateProgressBar();
    const bool feeding = mgr()->isDuringTimeFeed();
    if (BaseButton* feed = getButton(BTN_FEED)) feed->setEnable(feeding);
    if (progressBar) progressBar->setVisible(feeding);
    if (bigReindeer) bigReindeer->setVisible(feeding);
    if (smallReindeer) smallReindeer->setVisible(feeding);
    if (LabelBM* status = getLabelBM(LB_STATUS))
        status->setText(
            text(feeding ? "text_warning_time_finish_eat_reindeer" : "text_warning_time_eat_reindeer")
                .c_str());
    updateTextNumFood();
    setVisibleBtn(BTN_FOOD, true);
}

// updateTime returns early for a full reindeer, so the countdown emptied here is not written over.
void GUIFeedReindeer::checkReindeerFull() {
    if (!mgr()->isFull()) return;
    if (LabelBM* status = getLabelBM(LB_STATUS)) status->setText(text("text_detail_reindeer_full").c_str());
    if (BaseButton* feed = getButton(BTN_FEED)) feed->setEnable(false);
    if (LabelBM* countdown = getLabelBM(LB_COUNTDOWN)) countdown->setText("");
}

void GUIFeedReindeer::setImgIconItemSelected() {
    if (!mgr()->hasSelectedItem()) return;
    BaseButton* food = getButton(BTN_FOOD);
    if (!food) return;
    food->replaceTexture("product/" + mgr()->getSelectedFood() + ".png");
    food->image->setZOrder(2);
    // BehaviorTooltipCandy reads this id when the button is pressed; while it is empty no tooltip
    // appears.
    food->itemId = mgr()->getSelectedFood();
}

void GUIFeedReindeer::updateTextNumFood() {
    if (!foodLabel) return;
    if (!mgr()->hasSelectedItem() || !dataMgr) {
        foodLabel->setText("0");
        return;
    }
    foodLabel->setText(
        (": " + std::to_string(dataMgr->getNumItemInventory(mgr()->getSelectedFood()))).c_str());
}

// Two different figures: the card gets the score, the exchange button the current candy. The card
// exists only after the first showGui, hence the check.
void GUIFeedReindeer::updateTextLbScore() {
    if (playerRow) playerRow->setTextLbCandy(utility ? utility->pointNumber(mgr()->getMyScore()) : "0");
    if (candyLabel) candyLabel->setText(utility ? utility->pointNumber(mgr()->getMyCurCandy()).c_str() : "0");
}

void GUIFeedReindeer::updateProgressBar() {
    if (!progressBar) return;
    // The share is kept between 0.05 and 1, so the bar does not look empty at the start: 0.02
    // shows 5 percent, 0.5 shows 50 and 1.3 shows 100.
    progressBar->setPercent(100.0f * std::clamp(mgr()->getEventProcess(), 0.05f, 1.0f), false);
}

void GUIFeedReindeer::onButtonTouched(int id, eng::Touch*) {
    if (id == BTN_FEED) doTouchFeed();
}

// A press only arms the hold; nothing is fed until the button is released or the repeat time has
// passed in updateTime.
void GUIFeedReindeer::doTouchFeed() {
    if (!mgr()->hasSelectedItem() || !mgr()->isDuringTimeFeed()) return;
    holding = true;
    holdTime = 0;
    repeatTime = 0;
}

void GUIFeedReindeer::resetTouchFeed() {
    holding = false;
    holdTime = 0;
    repeatTime = 0;
}

void GUIFeedReindeer::feedReindeer() {
    // Both the release and the repeat come through here, so a reindeer that is not hungry causes
    // no request from either.
    if (mgr()->isHungry()) mgr()->doFeedItem(1);
}

void GUIFeedReindeer::onTouchBtnPushSelectFood() {
    if (mgr()->isMustSelect() && mgr()->isDuringTimeSelectFood()) mgr()->doSelectFood();
}

void GUIFeedReindeer::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_CLOSE:
            resetTouchFeed();
            hide();
            break;
        case BTN_FEED:
            // The window is checked again, as it may have closed since the press. A short tap
            // feeds here, once; the reset runs in either case, so the hold cannot go on after the
            // release.
            if (mgr()->hasSelectedItem() && mgr()->isDuringTimeFeed()) feedReindeer();
            resetTouchFeed();
            break;
        case BTN_EXCHANGE:
            if (guiMgr && guiMgr->exchangeCandyToGift) guiMgr->exchangeCandyToGift->showGui();
            break;
        case BTN_SELECT_FOOD:
            onTouchBtnPushSelectFood();
            break;
        case BTN_RESELECT:
            mgr()->doReselectFood();
            break;
        case BTN_RANKING:
            if (guiMgr && guiMgr->rankingNoel) guiMgr->rankingNoel->showGui();
            break;
        case BTN_GUIDE:
            if (guiMgr && guiMgr->guideNoel) guiMgr->guideNoel->show();
            break;
        default:
            break;
    }
}

void GUIFeedReindeer::updateTime(float dt) {
    if (!isVisible()) {
        // A hidden screen drops the hold, so that it does not go on feeding when shown again.
        holding = false;
        return;
    }
    NoelEventMgr* event = mgr();
    if (event->isFull()) return;
    if (LabelBM* countdown = getLabelBM(LB_COUNTDOWN)) {
        // Within the feeding window the countdown runs to the window's end, otherwise to the
        // feeding start. A start 60 ahead of the clock shows the text for 60; once less than 1 is
        // left the screen hides, and the next showGui picks the layout anew.
        if (event->isDuringTimeFeed()) {
            countdown->setVisible(true);
            countdown->setText(
                utility ? utility->convertToStringTime2(sat::toInt(event->getWindowEnd() - GameClock::now()))
                              .c_str()
                        : "");
        } else {
            const long long left = event->getFeedStart() - GameClock::now();
            if (left < 1) {
                countdown->setVisible(false);
                hide();
                return;
            }
            countdown->setText(utility ? utility->convertToStringTime2(sat::toInt(left)).c_str() : "");
        }
    }
    if (event->hasSelectedItem() && event->isDuringTimeSelectFood()) {
        BaseButton* reselect = getButton(BTN_RESELECT);
        if (reselect && !reselect->isEnable()) reselect->setEnable(true);
    }
    if (!holding) return;
    holdTime += dt;
    repeatTime += dt;
    if (repeatTime > kRepeatSeconds) {
        // Set to zero rather than reduced, so one update sends at most one feed however long the
        // frame was.
        repeatTime = 0;
        feedReindeer();
    }
}

// Plays the movement once; onAnimationEvent answers its report by looping idle again.
void GUIFeedReindeer::playAniEat() {
    if (!animationMgr) return;
    if (bigReindeer) animationMgr->playA(bigReindeer, "eat", 1);
    if (smallReindeer) animationMgr->playA(smallReindeer, "eat", 1);
}

// Draws of 0 and 1 both lead to quote 1; a draw of 5 gives text_quote_eat_reindeer_5.
std::string GUIFeedReindeer::quoteKey(int draw) {
    return "text_quote_eat_reindeer_" + std::to_string(draw == 0 ? 1 : draw);
}

void GUIFeedReindeer::onAnimationEvent(int, const char* movementName) {
    // Both reindeer report here. Movements other than eating are ignored, so the idle started
    // below does not set off another round.
    if (!movementName || std::string(movementName) != "eat" || !animationMgr) return;
    if (bigReindeer) animationMgr->playA(bigReindeer, "idle", -1);
    if (smallReindeer) animationMgr->playA(smallReindeer, "idle", -1);
    if (!effMgr || !utility) return;
    const std::string quote =
        CCLocalizedString(quoteKey(utility->randomBetween(0, 7)).c_str(), "text_quote_eat_reindeer");
    for (QELAnimation* reindeer : {bigReindeer, smallReindeer}) {
        if (reindeer && reindeer->getParent())
            effMgr->addEffText(reindeer->getParent()->convertToWorldSpace(reindeer->getPosition()), quote, 3);
    }
}

// Converts through the parent, in whose space the position is measured; a missing button, image or
// parent gives the point (0, 0).
eng::Point GUIFeedReindeer::worldOf(BaseButton* button) const {
    if (!button || !button->image || !button->image->getParent()) return eng::Point();
    return button->image->getParent()->convertToWorldSpace(button->image->getPosition());
}

void GUIFeedReindeer::addEffFoodFeed() {
    BaseButton* food = getButton(BTN_FOOD);
    if (!effMgr || !food) return;
    // The effect starts a fifth of the picture's height above the button's position and shows one
    // unit as spent.
    const eng::Point at = worldOf(food) + eng::Point(0, 0.2f * food->image->getHeight());
    effMgr->addEffUseItem(at, mgr()->getSelectedFood(), -1, 0, 3);
}

void GUIFeedReindeer::addEffTextGemReSelect() {
    if (effMgr) effMgr->addEffUseItem(worldOf(getButton(BTN_RESELECT)), "ruby", -mgr()->getGemRespin(), 0, 3);
}

void GUIFeedReindeer::addEffBonus(int hearts, int candies) {
    // The icon is a child of surface, while the reindeer hang from the stage and the target comes
    // as a world point, so both ends of the flight are converted into the surface's space. A
    // missing reindeer starts the flight at the surface's origin.
    auto fly = [&](const char* frame, int amount, QELAnimation* from, const eng::Point& to) {
        auto* icon = new Image(frame);
        if (LabelBM* label = LabelBM::create(("+" + std::to_string(amount)).c_str(), FONT_OUTLINE_SMALL)) {
            label->setAnchorPoint(eng::Point(0, 0.5f));
            label->setPos(0.6f * icon->getWidth(), 0);
            icon->addChild(label);
        }
        surface->addChild(icon, 10);
        eng::Point start =
            from && from->getParent()
                ? surface->convertToNodeSpace(from->getParent()->convertToWorldSpace(from->getPosition()))
                : eng::Point();
        icon->setPosition(start);
        EffectStoreItem::play(icon, start, surface->convertToNodeSpace(to),
                              eng::CallFunc::create([](eng::Node* node) {
                                  if (effMgr) effMgr->finishEffectStore(node, nullptr);
                              }));
    };
    const eng::Point rowAt =
        playerRow && playerRow->image->getParent()
            ? playerRow->image->getParent()->convertToWorldSpace(playerRow->image->getPosition())
            : eng::Point();
    // Hearts fly from the small reindeer to the player's card, candies from the big one to the
    // exchange button, where updateTextLbScore shows the matching totals.
    fly("event_noel/icon_heart_noel.png", hearts, smallReindeer, rowAt);
    fly("event_noel/icon_candy_small.png", candies, bigReindeer, worldOf(getButton(BTN_EXCHANGE)));
}
