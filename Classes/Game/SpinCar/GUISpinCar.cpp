/*
 * Lays the popup out once, then fills it from SpinCar whenever refresh runs. initGUI has to come
 * first, since the jackpot table and the gold effect measure themselves against the background it
 * creates. SpinCar calls back in when a reply or the end of a spin changes its state, and refresh
 * copies that state to the wheel, the price, the buy button and the jackpots. Touches go to the
 * wheel first while a spin is available, otherwise to the buttons through BaseGUI.
 */
#include "Game/SpinCar/GUISpinCar.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/SpinCar/CircleSpinWheel.h"
#include "Game/SpinCar/SpinCar.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// Without the utility object the number is shown as plain digits.
std::string grouped(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

}  // namespace

GUISpinCar::~GUISpinCar() = default;

// Positions are fractions of the background's size measured from its centre, so the layout follows
// the picture. A second call returns at once, as it would add each child again.
void GUISpinCar::initGUI() {
    if (built) return;
    built = true;
    const Size visible = Director::getInstance()->getVisibleSize();
    const Point origin = Director::getInstance()->getVisibleOrigin();
    setPos(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    Image* bg = addImage("bg_common_popup.png", kBackground, 0, 0);
    background = bg;
    const float w = bg->getWidth();
    const float h = bg->getHeight();

    if (BaseButton* close = addButton(kBtnClose, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.46f * w, 0.36f * h);
        close->addBehavior(new BubbleBehavior());
    }
    if (LabelBM* title = addLabelBM(1, CCLocalizedString("text_title_spin_car"), FONT_OUTLINE_SMALL, -1))
        title->setPos(0, 0.42f * h);
    addImage("spin_car/img_de_spin_car.png", -0.28f * w, 0.23f * h);
    addImage("spin_car/icon_ball_spin_car.png", -0.28f * w, 0.32f * h);

    wheel = new CircleSpinWheel();
    wheel->setPosition(Point(-0.28f * w, -0.12f * h));
    if (surface) surface->addChild(wheel);

    Image* plate = addImage("spin_car/img_bg_text_gold.png", 0.24f * w, 0.015f * h);
    const float pw = plate->getWidth();
    new Image(plate, "guiInfo/icon_gold_small.png", 0.25f * pw, 0);
    plateLabel = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (plateLabel) {
        // Anchored at its right edge, so a longer amount grows to the left, away from the gold
        // icon. On a plate 200 wide the text ends at 30 and the icon sits at 50.
        plateLabel->setAnchorPoint(Point(1, 0.6f));
        plateLabel->setPos(0.15f * pw, 0);
        plate->addChild(plateLabel);
    }

    if (BaseButton* buy = addButton(kBtnBuy, "btn_bg_1.png")) {
        buy->setPosition(0.27f * w, -0.455f * h);
        buy->addBehavior(new BubbleBehavior());
        buy->addBehavior(new DoubleTouchBehavior());
        Image* face = buy->image;
        const float bw = face->getWidth();
        if (LabelBM* text = LabelBM::create(CCLocalizedString("text_btn_respin_spin_car").c_str(),
                                            FONT_OUTLINE_SMALL, -1, TextHAlignment::Center)) {
            text->setAnchorPoint(Point(0.3f, 0.5f));
            face->addChild(text);
        }
        auto* gem = new Image(face, "payment_gem/icon_gem_small.png", -0.25f * bw, 0);
        // The price ends just left of the gem, whatever the gem's size, so the two never overlap.
        priceLabel = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
        if (priceLabel) {
            priceLabel->setAnchorPoint(Point(1, 0.5f));
            // With a face 200 wide and a gem 40 wide the price ends at -50 - 24 = -74.
            priceLabel->setPos(-0.25f * bw - 0.6f * gem->getWidth(), 0);
            face->addChild(priceLabel);
        }
    }

    // Stays null without the animation manager, so later uses check it. The animation starts here,
    // and showSpinningBall just switches its visibility.
    ball = animationMgr ? animationMgr->createGuiAnimation("eff_ball_spin_car", true) : nullptr;
    if (ball) {
        ball->setPosition(Point(-0.46f * w, 0.32f * h));
        ball->setVisible(false);
        if (surface) surface->addChild(ball, 1);
        animationMgr->playA(ball, "play", -1);
    }
    addDetailJack();
    hide();
}

// Builds one big star and one table row per paying jackpot. Each lit star lies hidden exactly over
// its dark one, and refreshJack reveals it. Row i holds i + 1 small stars and the label that
// refreshJack fills with getGoldJack(i + 1).
void GUISpinCar::addDetailJack() {
    const float w = background->getWidth();
    const float h = background->getHeight();
    float x = 0.12f * w;
    float y = -0.3f * h;
    for (int i = 0; i < SpinCar::kLitJackpots; ++i) {
        auto* dark = new Image("spin_car/icon_star3.png");
        dark->setPos(x, 0.15f * h);
        addImage(dark, kDarkStar + i);
        auto* lit = new Image("spin_car/icon_star2.png");
        lit->setPos(x, 0.15f * h);
        lit->setVisible(false);
        addImage(lit, kLitStar + i);
        x += lit->getWidth();

        float smallHeight = 0;
        for (int k = 0; k <= i; ++k) {
            auto* small = new Image("spin_car/icon_star2.png");
            small->setScale(0.65f);
            // The width is scaled by hand to match setScale, or the small stars would be spaced as
            // if full size.
            const float sw = small->getWidth() * 0.65f;
            smallHeight = small->getHeight() * 0.65f;
            small->setPos(0.1f * w + k * sw, y);
            if (surface) surface->addChild(small);
        }
        if (LabelBM* amount = addLabelBM(kJackLabel + i, "0", FONT_SMALL, -1)) {
            amount->setAnchorPoint(Point(0, 0.6f));
            amount->setPos(0.28f * w, y);
        }
        // Rows climb from -0.3 of the height: with stars 60 high each one is 39 above the last.
        y += smallHeight;
    }
}

void GUISpinCar::show() {
    if (wheel) wheel->clean();
    refresh();
    BaseGUI::show();
}

void GUISpinCar::hide() {
    BaseGUI::hide();
    if (wheel) wheel->clean();
}

void GUISpinCar::showSpinningBall(bool visible) {
    if (ball) ball->setVisible(visible);
}

// Also takes the waiting ball away, so doSpinCar's ball lasts until the next refresh.
void GUISpinCar::refresh() {
    SpinCar* car = SpinCar::share();
    showSpinningBall(false);
    if (wheel) {
        wheel->refreshItemList(car->getListItemToSpin());
        wheel->setCanSpin(car->canSpinFree());
    }
    if (priceLabel) priceLabel->setText(grouped(car->getRubiNeed()).c_str());
    if (BaseButton* buy = getButton(kBtnBuy)) {
        // Buying is offered when no spin is available, so rubies are not spent on top of one in
        // hand.
        const bool enabled = !car->canSpinFree();
        buy->setEnable(enabled);
        if (enabled) {
            buy->image->addEffNotifytint();
        } else {
            // Ends the tint started when the button was enabled, along with any other action
            // running on the picture.
            buy->image->stopAllActions();
        }
    }
    refreshJack();
}

void GUISpinCar::refreshJack() {
    SpinCar* car = SpinCar::share();
    for (int i = 0; i < SpinCar::kLitJackpots; ++i) {
        if (Image* lit = getImage(kLitStar + i)) lit->setVisible(i < car->getNumCurJack());
        if (LabelBM* amount = getLabelBM(kJackLabel + i))
            amount->setText(grouped(car->getGoldJack(i + 1)).c_str());
    }
    // The plate announces the next jackpot. With one won and a base of 500 it shows 2 * 500 =
    // 1000; with three won, 4 is past the last star and it stays at 1500.
    int next = car->getNumCurJack() + 1;
    if (next > SpinCar::kLitJackpots) next = car->getNumCurJack();
    if (plateLabel) plateLabel->setText(grouped(car->getGoldJack(next)).c_str());
}

void GUISpinCar::onButtonRelease(int id, Touch*) {
    if (id == kBtnClose) {
        hide();
        return;
    }
    // Disabled once the purchase has gone out, against a second one before the answer. If the
    // rubies are short, the button stays usable.
    if (id == kBtnBuy && SpinCar::share()->doBuySpinRuby())
        if (BaseButton* buy = getButton(kBtnBuy)) buy->setDisable();
}

bool GUISpinCar::onTouchBegan(Touch* touch, Event* event) {
    if (SpinCar::share()->canSpinFree() && wheel && wheel->ccTouchBegan(touch)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUISpinCar::onTouchMoved(Touch* touch, Event*) {
    if (wheel) wheel->ccTouchMoved(touch);
}

void GUISpinCar::onTouchEnded(Touch* touch, Event*) {
    if (!wheel) return;
    wheel->clean();
    SpinCar* car = SpinCar::share();
    // A prize flies off on a touch after the wheel has stopped. resetItem then forgets it, so the
    // next touch does not send it again.
    if (!car->canSpinFree() && car->isReceivedItemSpin() && !wheel->isRotating()) {
        wheel->addEffFlyItem();
        car->resetItem();
    }
    wheel->ccTouchEnded(touch);
}

// Shows the cost as a negative amount at the face's upper left; doBuySpinRuby has already taken
// the rubies.
void GUISpinCar::addEffTextRubi(int rubies) {
    BaseButton* buy = getButton(kBtnBuy);
    if (!effMgr || !buy || !buy->image) return;
    Image* face = buy->image;
    const Point at = face->getParent()->convertToWorldSpace(
        face->getPosition() + Point(-0.4f * face->getWidth(), 0.5f * face->getHeight()));
    effMgr->addEffUseItem(at, "ruby", -rubies, 0, 3);
}

void GUISpinCar::addEffGoldJack(int gold, int count) {
    const float w = background->getWidth();
    const float h = background->getHeight();
    if (gold > 0 && effMgr && surface)
        effMgr->addEffHarvest(surface->convertToWorldSpace(Point(-0.15f * w, 0.23f * h)), "gold", gold, 0,
                              nullptr, 0);
    // The count starts at 1 and the star ids at 0, so the third jackpot uses kLitStar + 2. Counts
    // outside 1 to 3 have no star.
    if (count < 1 || count > SpinCar::kLitJackpots) return;
    if (Image* lit = getImage(kLitStar + count - 1)) {
        if (effMgr) effMgr->playEffTicketShow(lit->getParent()->convertToWorldSpace(lit->getPosition()), 2);
        lit->addEffectBubbleNotify();
    }
}
