/*
 * Shows the help-gift wheel with the point balance and turns taps into spins. A tap on the spin
 * button starts the wheel and takes the price; FriendlyManager later stops the wheel through
 * stopSpin, and a tap beside the buttons then collects the gift at rest. The wheel's status guards
 * these steps: only an idle wheel starts and only one at rest is collected. Points and won gift
 * live in FriendlyManager, and this screen just displays them.
 */
#include "Game/Friend/GUIFriendlySpin.h"

#include "Effect/EffectMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Friend/GiftObject.h"
#include "Game/Friend/SpinCircle.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Saturating.h"
#include "engine/director/Director.h"

using namespace eng;

void GUIFriendlySpin::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width * 0.5f, visible.height * 0.5f);
    Image* bg = addImage("bg_common_popup.png", 0, 0);
    background = bg;
    const float w = bg->getWidth();
    const float h = bg->getHeight();

    btnClose = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png");
    if (btnClose) {
        btnClose->setPosition(0.45f * w, 0.4f * h);
        btnClose->addBehavior(new BubbleBehavior());
    }
    spinCircle = new SpinCircle(this);
    spinCircle->setPosition(Point(0, -0.1f * h));
    bg->addChild(spinCircle);

    if (LabelBM* title = LabelBM::create(CCLocalizedString("title_spin_help_gift").c_str(),
                                         FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        title->setPos(0, 0.4f * h);
        bg->addChild(title);
    }
    Image* box = new Image(bg, "helpGift/slot.png", -0.33f * w, 0.33f * h);
    imgSmile = new Image(box, "helpGift/smile.png", box->getWidth() * 0.3f, 0);
    lbPoint = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (lbPoint) {
        lbPoint->setAnchorPoint(Point(0.5f, 0.5f));
        box->addChild(lbPoint);
        placePointLabel();
    }
    hide();
}

// Puts the label's right edge against the smile's left edge: with the smile at x = 60 and 40 wide,
// a label 30 wide goes to 60 - 20 - 15 = 25. The result depends on the text's width, so it is
// worked out again after the text is set.
void GUIFriendlySpin::placePointLabel() {
    if (!lbPoint || !imgSmile) return;
    lbPoint->setPos(imgSmile->getPositionX() - imgSmile->getWidth() * 0.5f - lbPoint->getWidth() * 0.5f, 0);
}

void GUIFriendlySpin::show() {
    if (spinCircle && spinCircle->getStatus() == SpinCircle::kSpinning) {
        spinCircle->unschedule(&SpinCircle::onUpdateSpin);
        spinCircle->setStatus(SpinCircle::kIdle);
        spinCircle->toNormal();
        // Reset before its request left, the spin took its points for nothing.
        if (!spinCircle->isSpinSent()) FriendlyManager::share()->giveBackUnsentSpin();
    }
    // Comes after the possible refund, so the label shows the balance including it.
    updateFriendlyPointLb();
    BaseGUI::show();
}

void GUIFriendlySpin::onButtonRelease(int id, Touch*) {
    if (!getButton(id)) return;
    if (id == BTN_CLOSE) {
        hide();
        return;
    }
    if (id != BTN_SPIN || !spinCircle) return;
    FriendlyManager* friendly = FriendlyManager::share();
    // Checked before the wheel's status, so a player with fewer than 25 points gets the message
    // even while the wheel turns.
    if (!friendly->canSpin()) {
        if (effMgr) {
            const Size visible = Director::getInstance()->getVisibleSize();
            const Point origin = Director::getInstance()->getVisibleOrigin();
            effMgr->addEffText(Point(origin.x + visible.width / 2, origin.y + visible.height / 2),
                               CCLocalizedString("text_warning_out_of_point_spin"), 3);
        }
        return;
    }
    // A second tap during a spin, or with a gift still waiting, ends here and takes no second
    // price.
    if (spinCircle->getStatus() != SpinCircle::kIdle) return;
    spinCircle->spinHaha();
    spinCircle->setStatus(SpinCircle::kSpinning);
    // The price is taken at the tap, not with the answer: 40 points become 15 now, and a refused
    // or unsent spin brings them back to 40.
    friendly->addPoint2(-FriendlyManager::kSpinPrice);
}

// A tap that hit no button collects a gift that is at rest.
void GUIFriendlySpin::onTouchEnded(Touch*, Event*) {
    if (getPressedButton() || !spinCircle || spinCircle->getStatus() != SpinCircle::kAtRest) return;
    if (!FriendlyManager::share()->getSpinedItem()->isValid()) return;
    spinCircle->setStatus(SpinCircle::kIdle);
    spinCircle->clean();
    spinCircle->addEffFlyItem();
    // Comes last because it empties the won gift in place. It also makes a further tap fail the
    // isValid check.
    FriendlyManager::share()->resetItem();
}

void GUIFriendlySpin::updateFriendlyPointLb() {
    if (!lbPoint) return;
    lbPoint->setText(std::to_string(FriendlyManager::share()->getFriendlyPoint()).c_str());
    placePointLabel();
}

void GUIFriendlySpin::doAction(int n) {
    const int points = FriendlyManager::share()->getFriendlyPoint();
    // The end value is added up with the same saturating helpers as the balance, so the label
    // stops at the number FriendlyManager will hold.
    if (lbPoint) lbPoint->doAction(points, sat::add(points, n), 30, "", "");
    if (imgSmile) imgSmile->addEffectBubble3Time();
}

// Like the forwarding methods below, does nothing until initGUI has made the wheel.
void GUIFriendlySpin::checkSpin() {
    if (spinCircle) spinCircle->checkSpin();
}

void GUIFriendlySpin::spinHaha() {
    if (spinCircle) spinCircle->spinHaha();
}

void GUIFriendlySpin::refreshItemList() {
    if (spinCircle) spinCircle->refreshItemList();
}

void GUIFriendlySpin::stopSpin() {
    if (spinCircle) spinCircle->stopSpin();
}

void GUIFriendlySpin::doSpiningDone() {
    if (spinCircle) spinCircle->doSpiningDone2();
}
