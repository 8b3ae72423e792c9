/*
 * Draws the feeding screen from the shared VereDazManager and turns button releases into requests
 * to it. A redraw hides both panels and then shows either the reward panel or the feeding panel,
 * whose caption, timer and buttons follow the slot state. Paying actions take the food or gems
 * locally first and hand the manager what was taken. The dealingChangeFood flag blocks further
 * actions while a feed or a combo recovery is under way, until displayIdle, initWithInfo or the
 * setter clears it. initGUI must run before the rest, since it builds the nodes the other methods
 * fill.
 */
#include "Game/EventVereDaz/GUIFeedVereDaz.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/EventVereDaz/GUIInfoCombo.h"
#include "Game/EventVereDaz/GUIIntroEventVereDaz.h"
#include "Game/EventVereDaz/GUIRankingVereDaz.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/EventVereDaz/ToolTipFoodVereDazBehavior.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Friend/GiftImage.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Payment/PaymentLayout.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// Tag under which pulsing looks for a running action on a button's image. show and
// refreshStateCombo ask it before they start the combo button's bubble, so that a second one is
// not started on top.
constexpr int kPulseTag = 123;
const Color3B kWhite(255, 255, 255);

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

VereDazManager* event() {
    return VereDazManager::share();
}

// Accepts null, so a redraw need not check which of the optional labels and icons were built.
void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Returns null without an animation manager, and an unattached node when there is no scene to put
// it in.
QELAnimation* goat(Image* scene, const char* armature, float x, float y) {
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(armature, true) : nullptr;
    if (!node || !scene) return node;
    node->setScale(2);
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(x, y);
    scene->addChild(node);
    animationMgr->playA(node, "idle", 1);
    return node;
}

bool pulsing(BaseButton* button) {
    return button && button->image && button->image->getActionByTag(kPulseTag);
}

}  // namespace

void GUIFeedVereDaz::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    W = background->getWidth();
    H = background->getHeight();

    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * W, 0.36f * H);
        close->addBehavior(new BubbleBehavior());
    }
    LabelBM::createCentred(background, text("title_feed_tuan_loc"), FONT_OUTLINE_LARGE, 0, 0.38f * H);
    if (BaseButton* intro = addButton(BTN_INTRO, "eventVereDaz/btnTut.png")) {
        intro->setPosition(0.3f * W, 0.38f * H);
        intro->addBehavior(new BubbleBehavior());
    }
    if (BaseButton* ranking = addButton(BTN_RANKING, "eventVereDaz/btnRanking.png")) {
        ranking->setPosition(0.41f * W, -0.27f * H);
        ranking->addBehavior(new BubbleBehavior());
    }

    // Holds what belongs to feeding, so that redraw can switch the whole group off with one call
    // when a reward is waiting.
    feedingPanel = Node::create();
    background->addChild(feedingPanel);
    scenePicture = new Image(feedingPanel, "eventVereDaz/bgImage.png", 0, 0.02f * H);
    const float w = scenePicture->getWidth();
    const float h = scenePicture->getHeight();
    weightPicture = new Image("eventVereDaz/imageWeight.png");
    // Attached to the background and not to the feeding panel, so the weight stays in view when
    // redraw switches to the reward panel.
    background->addChild(weightPicture, 2);
    weightPicture->setPos(-0.37f * W, -0.35f * H);
    weightLabel =
        LabelBM::createCentred(weightPicture, "100", FONT_NUMBER, -0.02f * weightPicture->getWidth(),
                               -0.05f * weightPicture->getHeight());
    rightGoat = goat(scenePicture, "right_goat", 0.27f * w, -0.2f * h);
    leftGoat = goat(scenePicture, "left_goat", -0.27f * w, -0.2f * h);
    desk = new Image("eventVereDaz/desk.png");
    scenePicture->addChild(desk, 1);
    desk->setPos(0, -0.295f * h);
    // Stands in under BTN_FOOD until the first full redraw, where refreshFoodBtn replaces it with
    // the food the manager names. It is built by hand because its picture hangs on the desk and is
    // a GiftImage with a count.
    auto* placeholder = new BaseButton(BTN_FOOD, new GiftImage("spin_car/icon_star1.png", 1));
    desk->addChild(placeholder->image);
    placeholder->setPosition(0, 0.3f * desk->getHeight());
    placeholder->addBehavior(new BubbleBehavior());
    placeholder->addBehavior(new ToolTipFoodVereDazBehavior());
    keepBtnInGUI(BTN_FOOD, placeholder);

    if (BaseButton* feed = addButton(BTN_FEED, "eventVereDaz/btnFeed.png", feedingPanel)) {
        feed->setPosition(-0.16f * W, -0.25f * H);
        feed->addBehavior(new BubbleBehavior());
        feed->setText(text("btn_feed_tuan_loc"), FONT_OUTLINE_SMALL);
    }
    const char* changePicture =
        ConfigBuild::LANGUAGE_VERSION == 0 ? "eventVereDaz/btnFeed.png" : "eventVereDaz/btnClaimReward.png";
    if (BaseButton* change = addButton(BTN_CHANGE_FOOD, changePicture, feedingPanel)) {
        change->setPosition(0.19f * W, -0.25f * H);
        change->addBehavior(new BubbleBehavior());
        // A label of its own instead of setText, because refreshBtnChangeFood has to move the
        // caption aside when the ruby and the price share the button with it.
        changeCaption =
            LabelBM::createCentred(change->image, text("btn_change_food"), FONT_OUTLINE_SMALL, 0, 0);
        rubyIcon = new Image(change->image, "payment_gem/icon_gem_small.png", 0, 0);
        priceLabel = LabelBM::createCentred(change->image, "2", FONT_OUTLINE_SMALL, 0, 0);
    }
    if (BaseButton* combo = addButton(BTN_COMBO, "eventVereDaz/ImageCombo.png", feedingPanel)) {
        combo->setPosition(-0.48f * w, 0.48f * h);
        combo->addBehavior(new BubbleBehavior());
        comboLabel = LabelBM::createCentred(combo->image, "10", FONT_OUTLINE_LARGE, 0,
                                            0.1f * combo->image->getHeight());
    }
    stateCaption = LabelBM::createCentred(feedingPanel, "", FONT_LARGE, -0.24f * W, -0.38f * H);
    // Anchored at its left edge, so the x position plus the width gives the end of the text.
    // showSlotState relies on this to place the timer.
    if (stateCaption) stateCaption->setAnchorPoint(Point(0, 0.5f));
    timeLabel = LabelBM::createCentred(feedingPanel, "", FONT_OUTLINE_SMALL, 0, -0.38f * H);
    if (timeLabel) {
        timeLabel->setAnchorPoint(Point(0, 0.5f));
        timeLabel->setColor(Color3B(0, 255, 0));
    }

    rewardPanel = Node::create();
    background->addChild(rewardPanel);
    if (BaseButton* claim = addButton(BTN_CLAIM, "eventVereDaz/btnClaimReward.png", rewardPanel)) {
        claim->setPosition(0, -0.39f * H);
        claim->addBehavior(new BubbleBehavior());
        claim->setText(text("btn_get_reward_tuan_loc"), FONT_OUTLINE_SMALL);
    }
    // Shares its place with the claim button. redraw makes just one of the two visible, depending
    // on whether there is a ranking entry to claim for.
    if (BaseButton* newWeek = addButton(BTN_NEW_WEEK, "eventVereDaz/btnClaimReward.png", rewardPanel)) {
        newWeek->setPosition(0, -0.39f * H);
        newWeek->addBehavior(new BubbleBehavior());
        newWeek->setText(text("btn_get_new_week"), FONT_OUTLINE_SMALL);
    }
    auto* plate = new Image(rewardPanel, "eventVereDaz/slot_doat_giai.png", 0, 0.15f * H);
    const float p = plate->getHeight();
    rewardTexts[0] = LabelBM::createCentred(plate, text("text_get_reward_1"), FONT_LARGE, 0, 0.32f * p);
    rewardTexts[1] = LabelBM::createCentred(plate, text("text_get_reward_2"), FONT_LARGE, 0, 0.08f * p);
    // Stands alone in place of the other two lines, halfway between them: (0.32 + 0.08) / 2 = 0.2
    // of the plate's height.
    rewardTexts[2] = LabelBM::createCentred(plate, text("text_get_reward_3"), FONT_LARGE, 0, 0.2f * p);
    setShown(rewardTexts[2], false);
    new Image(rewardPanel, "eventVereDaz/de1.png", 0.27f * W, -0.2f * H);
    new Image(rewardPanel, "eventVereDaz/de2.png", -0.37f * W, 0.05f * H);

    // Taken once the weight picture has its final place, and made relative to the visible origin.
    // Moving the picture later would leave this point behind.
    posDeLeft = weightPicture->convertToWorldSpace(Point()) - Director::getInstance()->getVisibleOrigin();
    hide();
}

// Brings the screen back to a neutral state when event data arrives: the action lock is released
// and the combo effects stop. The redraw is left out when the manager has no event to show.
void GUIFeedVereDaz::initWithInfo() {
    dealingChangeFood = false;
    if (comboLabel) {
        comboLabel->cancelActionTwink();
        comboLabel->setColor(kWhite);
    }
    if (BaseButton* combo = getButton(BTN_COMBO)) combo->stopActionBubble();
    if (event()->hasEvent()) refreshComplete();
}

void GUIFeedVereDaz::show() {
    refreshComplete();
    BaseButton* combo = getButton(BTN_COMBO);
    // refreshStateCombo starts the bubble only when the offer changes. If the change was already
    // noted earlier, nothing would move on opening, so the bubble is started here unless it is
    // running.
    if (event()->getCanRecoverCombo() && combo && !pulsing(combo)) combo->doActionBubble();
    BaseGUI::show();
}

void GUIFeedVereDaz::refreshComplete() {
    redraw(Redraw::Full);
}

void GUIFeedVereDaz::refresh() {
    redraw(Redraw::Light);
}

// Full also rewrites the numbers, rebuilds the food button and lays out the change button again;
// Light only switches panels, buttons and slot texts. Everything that depends on the state is
// hidden first and then shown selectively, so nothing from the former state remains.
void GUIFeedVereDaz::redraw(Redraw kind) {
    VereDazManager* manager = event();
    const bool full = kind == Redraw::Full;
    if (full) {
        refreshCombo();
        refreshFoodBtn();
        refreshBtnChangeFood(manager->getCanChangeFood());
    }
    setShown(feedingPanel, false);
    setShown(rewardPanel, false);
    // A light redraw leaves the food button as it is. doEat hides it during the eating animation,
    // and a refresh in that time must not bring it back.
    if (full) setVisibleBtn(BTN_FOOD, false);
    setVisibleBtn(BTN_CHANGE_FOOD, false);
    for (LabelBM* line : rewardTexts) setShown(line, false);

    BaseButton* ranking = getButton(BTN_RANKING);
    // A waiting reward takes precedence over feeding: the method returns from this branch, and the
    // slot state is not drawn.
    if (manager->hasReward()) {
        setShown(rewardPanel, true);
        // Without a gift the ranking is not asked for at all. A null entry selects the new week
        // button and the third text instead of the claim button with weight and rank.
        const RankingItem* mine = manager->hasGift() ? manager->getMyRanking() : nullptr;
        setVisibleBtn(BTN_CLAIM, mine != nullptr);
        setVisibleBtn(BTN_NEW_WEEK, mine == nullptr);
        if (mine) {
            changeTextReward(mine->weight, mine->rank);
        } else {
            setShown(rewardTexts[2], true);
        }
        if (ranking) ranking->setPosition(0.41f * W, -0.39f * H);
        return;
    }
    setShown(feedingPanel, true);
    if (ranking) ranking->setPosition(0.41f * W, -0.27f * H);
    refreshStateCombo();
    // Feeding has its own condition in the manager, while the food and change buttons follow the
    // slot state in showSlotState.
    setVisibleBtn(BTN_FEED, manager->canFeed());
    showSlotState(true, full);
}

// Translates the slot state into caption, timer and buttons. It can show the two buttons but never
// hides them, so a caller that wants them gone has to hide them beforehand, as redraw does. The
// flags let update renew the texts without touching the buttons.
void GUIFeedVereDaz::showSlotState(bool showChangeFood, bool showFood) {
    VereDazManager* manager = event();
    const char* caption = nullptr;
    bool timed = false;
    bool buttons = false;
    switch (manager->getTypeLb()) {
        case VereDazManagerObject::kHeavy:
            caption = "text_freely_feed_goat";
            buttons = true;
            break;
        case VereDazManagerObject::kFeedingOpen:
            caption = "text_time_finish_tuan_loc";
            timed = true;
            buttons = true;
            break;
        case VereDazManagerObject::kWaitingForSlot:
            caption = "text_time_wait_tuan_loc";
            timed = true;
            break;
        case VereDazManagerObject::kNoFeeding:
            caption = "text_time_finish_tuan_event";
            break;
        // An unknown state leaves the caption and the timer as they were.
        default:
            return;
    }
    if (stateCaption) stateCaption->setText(text(caption).c_str());
    if (timeLabel) {
        timeLabel->setVisible(timed);
        if (timed) {
            timeLabel->setText(utility ? utility->convertToStringTime(manager->getTimeLb()).c_str() : "");
            // The timer follows the end of the caption, whose width changes with the state and the
            // language. A caption starting at x = -100 with width 200 puts the timer at -100 + 203
            // = 103, a small gap past the text. The caption must therefore be set before this.
            if (stateCaption)
                timeLabel->setPos(stateCaption->getPositionX() + 1.015f * stateCaption->getWidth(),
                                  stateCaption->getPositionY());
        }
    }
    if (!buttons) return;
    if (showFood) setVisibleBtn(BTN_FOOD, true);
    if (showChangeFood) setVisibleBtn(BTN_CHANGE_FOOD, true);
}

// Renews the caption and the remaining time only. With both flags false, buttons that were hidden
// on purpose stay hidden.
void GUIFeedVereDaz::update() {
    showSlotState(false, false);
}

void GUIFeedVereDaz::refreshCombo() {
    if (comboLabel) comboLabel->setText(std::to_string(event()->getCombo()).c_str());
    if (weightLabel) weightLabel->setText(std::to_string(event()->getWeight()).c_str());
}

// The counterpart of refreshCombo for a change the player should notice: the same two numbers,
// each with its up effect, and the combo's recovery state brought up to date in between.
void GUIFeedVereDaz::updateLabelCombo() {
    if (comboLabel) {
        comboLabel->setText(std::to_string(event()->getCombo()).c_str());
        comboLabel->doUpEff();
    }
    refreshStateCombo();
    if (weightLabel) {
        weightLabel->setText(std::to_string(event()->getWeight()).c_str());
        weightLabel->doUpEff();
    }
}

void GUIFeedVereDaz::refreshStateCombo() {
    VereDazManager* manager = event();
    const bool offer = manager->getCanRecoverCombo();
    // Acts on a change only, since redraws come often and would restart the twinkle each time. The
    // last value is kept in the manager, not in this screen, so it must be written together with
    // the effects it stands for.
    if (offer == manager->lastCanRecoverCombo) return;
    manager->lastCanRecoverCombo = offer;
    BaseButton* combo = getButton(BTN_COMBO);
    if (offer) {
        if (comboLabel) comboLabel->doActionTwink();
        if (combo && !pulsing(combo)) combo->doActionBubble();
        return;
    }
    if (comboLabel) {
        comboLabel->cancelActionTwink();
        // Stopping the twinkle may leave the label in a colour from the middle of the effect, so
        // the colour is set explicitly.
        comboLabel->setColor(kWhite);
    }
    if (combo) combo->stopActionBubble();
}

// Builds the button anew, because the GiftImage takes its icon and count when it is created. The
// old button is removed first so that BTN_FOOD names one button at a time. Pointers obtained from
// getButton(BTN_FOOD) must not be kept across this call.
void GUIFeedVereDaz::refreshFoodBtn() {
    removeButton(BTN_FOOD);
    VereDazManager* manager = event();
    auto* food = new BaseButton(
        BTN_FOOD, new GiftImage(GUIReiceiveGift::getIconName(manager->getFood()), manager->getFoodNum()));
    food->itemId = manager->getFood();
    if (desk) desk->addChild(food->image);
    food->setPosition(0, 0.3f * (desk ? desk->getHeight() : 0));
    food->addBehavior(new BubbleBehavior());
    food->addBehavior(new ToolTipFoodVereDazBehavior());
    keepBtnInGUI(BTN_FOOD, food);
}

void GUIFeedVereDaz::refreshBtnChangeFood(bool free) {
    setShown(priceLabel, !free);
    setShown(rubyIcon, !free);
    if (!changeCaption) return;
    // Puts the caption back to full size in the middle, whatever the priced layout made of it
    // before.
    if (free) {
        changeCaption->setScale(1.0f);
        changeCaption->setPos(0, 0);
        return;
    }
    if (priceLabel) priceLabel->setText("2");
    // Laid out from the caption's middle, the ruby stood past the button's end.
    if (BaseButton* change = getButton(BTN_CHANGE_FOOD))
        PaymentLayout::priceRow(change->image->getWidth(), changeCaption, priceLabel, rubyIcon);
}

// Fills and shows the two reward lines. redraw hides them beforehand, so without the text utility
// they stay hidden rather than show a raw placeholder.
void GUIFeedVereDaz::changeTextReward(int weight, int rank) {
    if (!utility) return;
    if (rewardTexts[0]) {
        rewardTexts[0]->setText(
            utility->replaceString(text("text_get_reward_1"), "@@", std::to_string(weight)).c_str());
        rewardTexts[0]->setVisible(true);
    }
    if (rewardTexts[1]) {
        rewardTexts[1]->setText(
            utility->replaceString(text("text_get_reward_2"), "@@", std::to_string(rank)).c_str());
        rewardTexts[1]->setVisible(true);
    }
}

// The claim and new week buttons share one action, which decides by itself what to do. BTN_FOOD
// has no case, so its release does nothing here.
void GUIFeedVereDaz::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_FEED:
            doActionFeed();
            break;
        case BTN_CHANGE_FOOD:
            doActionChangeFood();
            break;
        case BTN_INTRO:
            hide();
            if (guiMgr && guiMgr->introEventVereDaz) guiMgr->introEventVereDaz->show();
            break;
        case BTN_RANKING:
            hide();
            if (guiMgr && guiMgr->rankingVereDaz) guiMgr->rankingVereDaz->show();
            break;
        case BTN_CLAIM:
        case BTN_NEW_WEEK:
            doActionClaimReward();
            break;
        case BTN_COMBO:
            // setPosCombo opens the guide by itself on the combo page, so show is not called as it
            // is for the intro button.
            if (guiMgr && guiMgr->introEventVereDaz) guiMgr->introEventVereDaz->setPosCombo();
            hide();
            break;
        default:
            break;
    }
}

// Feeds at once when the requirement is met, otherwise opens the dialog for missing items and
// continues in onDoMissItemListener. The lock at the top keeps a second tap from taking the food
// twice.
void GUIFeedVereDaz::doActionFeed() {
    if (dealingChangeFood || !dataMgr) return;
    VereDazManager* manager = event();
    const std::string food = manager->getFood();
    const int n = manager->getFoodNum();
    if (food.empty() || n <= 0) return;  // no food this slot (the reply that named it was logged)
    if (manager->meetRequiredFeed()) {
        // The food leaves the storage before any reply. The charge records exactly what was taken,
        // so that a refusal can be made good: with 5 taken, the charge holds 5 of that food.
        dataMgr->addItemInventory(food, -n, true);
        VereDazManager::Charge taken;
        taken.items[food] = n;
        manager->sendFeedVeredaz(false, taken);
        dealingChangeFood = true;
        return;
    }
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    if (!dialog) return;
    dialog->initWithDataMiss({{food, n}});
    missProduct = ProductObject(food, n);
    // Remembered for the listener, which puts it into the charge or credits it when the purchase
    // is undone.
    missPrice = config ? config->calculateGemFromItem(food, n) : 0;
    // Registers this screen for the dialog's answer; the feed goes on in onDoMissItemListener once
    // the purchase is made.
    dialog->setEventMissItemListener(this);
}

// The dialog has put the bought shortfall into the storage and takes its price right after this call.
void GUIFeedVereDaz::onDoMissItemListener(std::map<std::string, int> bought) {
    if (!dataMgr) return;
    VereDazManager* manager = event();
    // Checked again because time passed while the dialog was open. The food and count are also
    // read afresh from the manager.
    if (manager->canFeed()) {
        const std::string food = manager->getFood();
        const int n = manager->getFoodNum();
        dataMgr->addItemInventory(food, -n, true);
        // A refusal gives back the food and the price, less what the purchase added.
        VereDazManager::Charge taken;
        // Example: 5 are needed, 3 were held and 2 were bought. All 5 leave the storage, but the
        // charge becomes 5 - 2 = 3, since the price of the other 2 is returned as rubies. Giving
        // back 5 and the price would leave the player with 2 too many.
        taken.items[food] += n;
        for (const auto& [id, count] : bought) taken.items[id] -= count;
        taken.ruby = missPrice;
        dealingChangeFood = true;
        manager->sendFeedVeredaz(true, taken);
        return;
    }
    // The slot closed while the dialog was open: the purchase is undone. Only what it added is taken
    // back, so the food the player held before stays.
    for (const auto& [id, count] : bought) dataMgr->addItemInventory(id, -count, true);
    // Credits the price ahead of the dialog's deduction. With a price of 10 the balance goes up by
    // 10 here and down by 10 afterwards, which leaves it unchanged.
    dataMgr->addXu(missPrice);
    refreshComplete();
}

void GUIFeedVereDaz::doActionChangeFood() {
    if (dealingChangeFood || !dataMgr) return;
    VereDazManager* manager = event();
    // A free change has price 0 and passes through the same steps as a paid one. The price goes
    // along with the request, so the manager knows what was deducted.
    const int price = manager->getCanChangeFood() ? 0 : manager->getChangeFoodRuby();
    if (!dataMgr->checkUseGem(price, true)) return;
    dataMgr->addXu(-price);
    if (price > 0 && effMgr) effMgr->addEffUseItem(Point(0.7f * W, 0.57f * H), "ruby", -price, 0, 3);
    manager->sendRequestChangeVereDazFood(price);
}

// Called from the guide after the player confirms. The offer is checked again here, as it may have
// ended while the confirmation was open.
void GUIFeedVereDaz::doActionRecoverCombo() {
    VereDazManager* manager = event();
    if (dealingChangeFood || !manager->getCanRecoverCombo() || !dataMgr) return;
    // The price equals the combo that was lost: getting back a combo of 12 costs 12 gems.
    const int price = manager->getOldCombo();
    if (!dataMgr->checkUseGem(price, true)) return;
    dataMgr->addXu(-price);
    manager->sendRecoverCombo(price);
    dealingChangeFood = true;
}

// Sends the claim directly when the manager reports no gift. With a gift this screen makes way for
// the spin screen, and no request is sent from here.
void GUIFeedVereDaz::doActionClaimReward() {
    if (dealingChangeFood) return;
    VereDazManager* manager = event();
    if (!manager->checkHasGift()) {
        manager->sendRequestClaimReward();
        return;
    }
    hide();
    if (guiMgr && guiMgr->spinRewardVereDaz) guiMgr->spinRewardVereDaz->show();
}

// Plays the eating and then applies the feed. The order matters: the effect reads the food, its
// count and the goats' state before processFeed runs, and updateLabelCombo shows the numbers that
// hold afterwards.
void GUIFeedVereDaz::doEat() {
    setVisibleBtn(BTN_FOOD, false);
    VereDazManager* manager = event();
    showFeedEffect(manager->getCombo());
    manager->processFeed();
    updateLabelCombo();
}

void GUIFeedVereDaz::showFeedEffect(int) {
    VereDazManager* manager = event();
    BaseButton* food = getButton(BTN_FOOD);
    Image* icon = food ? food->image : nullptr;
    if (icon) icon->setVisible(false);
    Point start =
        icon ? icon->convertToWorldSpace(Point()) - Director::getInstance()->getVisibleOrigin() : Point();
    // Moves the start of the flying food by half the icon's width. Without a food button the
    // effect starts from the default point.
    if (icon) start.x += icon->getWidth() / 2;
    if (effMgr)
        effMgr->addEffHarvestVereDaz(start, manager->getFood(), manager->getFoodNum(), 0.15f, nullptr, 2);
    playGoats(manager->isClary() ? "fast_eat" : "eat");
    // Lets the animation run for two seconds before returning to idle. The callback captures
    // nothing and goes through the manager's static function, so it holds no pointer to this
    // screen.
    runAction(
        Sequence::create(DelayTime::create(2.0f), CallFunc::create([] { VereDazManager::displayIdle(); })));
}

void GUIFeedVereDaz::playGoats(const char* movement) {
    if (!animationMgr) return;
    animationMgr->playA(rightGoat, movement, 1);
    animationMgr->playA(leftGoat, movement, 1);
}

// Ends a feed. displayIdle2 shows the food button regardless of the slot, so the full redraw has
// to follow it: it rebuilds the button and hides it again if the slot no longer allows feeding.
// The lock opens last, when the screen shows the new state.
void GUIFeedVereDaz::displayIdle() {
    displayIdle2();
    refreshComplete();
    dealingChangeFood = false;
}

void GUIFeedVereDaz::displayFoodImage() {
    BaseButton* food = getButton(BTN_FOOD);
    if (food && food->image) food->image->setVisible(true);
}

void GUIFeedVereDaz::displayIdle2() {
    playGoats("idle");
    setVisibleBtn(BTN_FOOD, true);
}

void GUIFeedVereDaz::showMissCombo() {
    // Does nothing while the screen is hidden, so the combo popup does not break in on another
    // screen.
    if (!isVisible() || !effMgr) return;
    effMgr->addEffTextMissVereDaz(Point(W / 2, W / 2), "MISS COMBO", 0);
    // The combo popup tells what was lost; its close comes back here.
    if (guiMgr && guiMgr->infoCombo) {
        hide();
        guiMgr->infoCombo->show();
    }
}
