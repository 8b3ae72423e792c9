/*
 * Drives the dog on the map: it walks in a straight line for a while, then picks a new target and
 * a new movement. playFree() starts such a walk and updateTime() moves the dog and ends it. Which
 * movement plays depends on whether the service is running at the moment of the choice, so a
 * run-out shows at the next choice and not at once.
 */
#include "Game/AutoPlay/DogCare.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Game/AutoPlay/AutoPlayObject.h"
#include "Game/AutoPlay/GUIDogCareAuto.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"

namespace {
bool running() {
    return !AutoPlayObject::share()->isExpireDogCareAuto();
}
}  // namespace

const std::vector<std::string>& DogCare::idPlayAuto() {
    static const std::vector<std::string> movements = {"4", "6"};
    return movements;
}

const std::vector<std::string>& DogCare::idPlayExpr() {
    static const std::vector<std::string> movements = {"5"};
    return movements;
}

DogCare::DogCare(int typeCode, const std::string& typeId) {
    initCreature(typeCode, typeId, "dog_care", "4");
    // Without bone positions no walk is started here. The virtual call made from the constructor
    // runs DogCare's own playFree(), not one of a derived class.
    if (readBonePos()) playFree();
}

QELAnimation* DogCare::makeShowEffect() {
    return animationMgr ? animationMgr->createGuiAnimation("eff_show_dog_care", false) : nullptr;
}

void DogCare::playAfterShow() {
    if (running()) {
        playDoingAuto();
    } else {
        playExpireAuto();
    }
}

void DogCare::playOneOf(const std::vector<std::string>& movements) {
    if (movements.empty()) return;
    // With two movements a pick of 2 would lie past the end, so the test below turns it into index
    // 0.
    const int pick = utility ? utility->randomBetween(0, static_cast<int>(movements.size())) : 0;
    playMovement(movements[pick < static_cast<int>(movements.size()) ? static_cast<size_t>(pick) : 0]);
}

void DogCare::playDoingAuto() {
    playOneOf(idPlayAuto());
}

void DogCare::playExpireAuto() {
    playOneOf(idPlayExpr());
}

void DogCare::playHappy() {
    playMovement("7");
}

void DogCare::playFree() {
    headFor(randomTargetNearTemple());
    const float angle = std::atan2(direction.y, direction.x);
    eng::log("angel %f2 ", angle);
    // The angle is in radians, so the limit is about 57 degrees: direction (1, 0.5) gives about
    // 0.46 and is not flipped, direction (0, 1) gives about 1.57 and is.
    if (getAnimation()) getAnimation()->setFlipY(angle > 1.0f);
    walkTimer = 0;
    playAfterShow();
}

void DogCare::updateTime(float dt) {
    // While this returns false neither the timer nor the position advances, so the walk is paused,
    // not shortened.
    if (!tickShown(dt, kQuoteSeconds)) return;
    walkTimer += dt;
    if (walkTimer > kWalkSeconds) {
        playFree();
        return;
    }
    // Scaling by dt keeps the speed independent of the frame rate: a 0.05 second tick moves the
    // dog by one direction vector.
    setPosition(getPosition() + direction * (kSpeed * dt));
}

void DogCare::showQuote() {
    if (!quote || !getAnimation() || !getAnimation()->isLoadComplete()) return;
    // Draws below 5 show the bubble and the others hide it; without utility the draw is 0 and it
    // shows.
    const int r = utility ? utility->randomBetween(0, 10) : 0;
    if (r >= 5) {
        quote->setVisible(false);
        return;
    }
    placeQuote();
    // The clock and its label are built once and stay children of the quote, so later calls just
    // place and show the bubble.
    if (clockIcon) return;
    clockIcon = ZSprite::create("guiAuto/icon_time.png");
    if (!clockIcon) return;
    if (LabelBM* label = LabelBM::create("50%", FONT_OUTLINE_LARGE, -1, eng::TextHAlignment::Center)) {
        label->setAnchorPoint(eng::Point(-0.3f, 0.2f));
        clockIcon->addChild(label);
    }
    const eng::Size bubble = quote->getContentSize();
    clockIcon->setScale(0.5f);
    clockIcon->setPosition(bubble.width / 2, 0.6f * bubble.height);
    quote->addChild(clockIcon);
}

void DogCare::doSelected(eng::Touch*) {
    // A touch that ended a drag doesn't open the screen, but the working movement restarts below
    // in either case.
    if (!takeDragged() && guiMgr && guiMgr->dogCareAuto) guiMgr->dogCareAuto->show();
    if (running()) playDoingAuto();
}
