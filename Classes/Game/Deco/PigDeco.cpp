/*
 * Runs the pig's endless round as a chain of callbacks, with no update loop. playMovingFree starts
 * the walk, its end plays "up" or "down", the end of that starts a pause, and doneDelayTime hides
 * the pig and starts the decoration's "show". When "show" is reported to onAnimationEvent, the
 * next walk begins. The owner must be set before playPigIdle, or no walk starts.
 */
#include "Game/Deco/PigDeco.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/Deco/DecoItem.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"

namespace {
int randomIn(int low, int count) {
    // Without the helper the result is the low bound, so the pig walks along x and then plays
    // "up".
    return utility ? utility->randomBetween(low, count) : low;
}
}  // namespace

void PigDeco::play(const char* movement) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), movement, -1);
}

void PigDeco::playPigIdle() {
    setVisible(true);
    play("idle");
    playMovingFree();
}

void PigDeco::playMovingFree() {
    if (!decoOwner) return;
    eng::Point tile = decoOwner->getPosLogic();
    // Three draws in five it walks along x, mirrored; else along y.
    const bool alongX = randomIn(0, 5) <= 2;
    if (getAnimation()) getAnimation()->setFlipY(alongX);
    if (alongX) {
        tile.x += 1;
    } else {
        tile.y += 1;
    }
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    const eng::Point location = map ? map->logicToLocation(tile) : tile;
    const eng::Size size = getAnimation() ? getAnimation()->getContentSize() : eng::Size();
    // The walk is relative to the decoration, less the animation's size: a target at (300, 200),
    // an owner at (240, 170) and a size of 20 x 10 give (40, 20).
    const eng::Point walk = location - decoOwner->getPosition() - eng::Point(size.width, size.height);
    // Ends a walk or pause still running, so that two rounds never overlap. The reset to (0, 0)
    // matters because MoveBy adds to the current position.
    stopAllActions();
    setPosition(eng::Point(0, 0));
    runAction(eng::Sequence::create(eng::MoveBy::create(kWalkSeconds, walk),
                                    eng::CallFunc::create(this, &PigDeco::donePlayMoveToDes, this)));
    play("move");
    setVisible(true);
}

void PigDeco::donePlayMoveToDes(eng::Node*, void*) {
    // Draws 3 and 4 give "down", 0 to 2 give "up".
    play(randomIn(0, 5) > 2 ? "down" : "up");
}

// Ends of "idle" and "move" match no branch, so they can't start a second pause.
void PigDeco::onAnimationEvent(int, const char* movementName) {
    const std::string name = movementName ? movementName : "";
    if (name == "up" || name == "down") {
        play("idle");
        runAction(eng::Sequence::create(eng::DelayTime::create(kIdleSeconds),
                                        eng::CallFunc::create(this, &PigDeco::doneDelayTime, this)));
    } else if (name == "show") {
        // The decoration's own movement: the pig was inside.
        if (decoOwner && decoOwner->getAnimation() && animationMgr)
            animationMgr->playA(decoOwner->getAnimation(), "1", -1);
        playMovingFree();
    }
}

void PigDeco::doneDelayTime(eng::Node*, void*) {
    // Checked before hiding: without a decoration animation the round stops here with the pig
    // still visible.
    if (!decoOwner || !decoOwner->getAnimation() || !animationMgr) return;
    setVisible(false);
    animationMgr->playA(decoOwner->getAnimation(), "show", -1);
}
