/*
 * Keeps a butterfly moving through an endless chain of hops: each hop draws a tilt and a vector,
 * runs as a timed move, and its closing callback starts the next. The owner's size sets how far a
 * hop goes, and the owner's kind decides where it may start. The owner should be set before the
 * flight begins, since without one the size is a default one.
 */
#include "Game/Deco/ButterflyDeco.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"

namespace {
int randomIn(int low, int count) {
    return utility ? utility->randomBetween(low, count) : low;
}
}  // namespace

ButterflyDeco::ButterflyDeco() : listMovement{"1", "2", "3", "4", "5", "6"}, listRotation{0, -40, 40} {}

void ButterflyDeco::playMovingFree() {
    setVisible(true);
    if (animationMgr && getAnimation())
        animationMgr->playA(getAnimation(), listMovement[static_cast<size_t>(randomIn(0, 6))], -1);
    createFly();
}

void ButterflyDeco::createFly() {
    // Keeps a single chain alive: playMovingFree() called in mid-hop would otherwise add a second
    // one beside it.
    stopAllActions();
    const eng::Point hop = createPos();
    // Longer hops take longer, so the speed stays the same: a hop of (80, 60) is 100 points long
    // and takes 2.5 s.
    const float duration = std::hypot(hop.x, hop.y) / kSpeed;
    runAction(eng::Sequence::create(eng::MoveBy::create(duration, hop),
                                    eng::CallFunc::create(this, &ButterflyDeco::donePlayMoveToDes, this)));
}

eng::Point ButterflyDeco::createPos() {
    const int angle = listRotation[static_cast<size_t>(randomIn(0, 3))];
    if (getAnimation()) getAnimation()->setRotation(static_cast<float>(angle));
    // One draw in five starts the hop a whole owner size down and to the left.
    const float k = static_cast<float>(randomIn(-10, 5) / 10);
    const eng::Size size = decoOwner ? decoOwner->getSizeMapObject() : eng::Size();
    float divisor = 1;
    if (decoOwner && decoOwner->getKind() == ModelKind::Deco) {
        setPosition(eng::Point(size.width * k, size.height * k));
    } else {
        // Around other owners the hops are a quarter of the size and continue from the current
        // place; the butterfly returns to its owner only once it has left the view.
        divisor = 4;
        if (decoOwner && !isInViewArea()) setPosition(decoOwner->getPosition());
    }
    eng::Point hop(size.width / divisor, size.height / divisor);
    // The tilt picks the direction: for a hop of (80, 40), -40 gives (-80, 40), 40 keeps (80, 40)
    // and 0 gives (0, 40), straight up.
    if (angle < 0) hop.x = -hop.x;
    if (angle == 0) hop.x = 0;
    return hop;
}

void ButterflyDeco::donePlayMoveToDes(eng::Node*, void*) {
    createFly();
}
