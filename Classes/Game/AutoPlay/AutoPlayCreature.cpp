/*
 * Holds what the auto play helpers share: a body animation, a shadow, a quote bubble and an effect
 * that covers their appearance. initCreature builds the parts with the body hidden; playShow runs
 * the effect, and onAnimationListen swaps the body in when it ends. Until then tickShown reports
 * false and the quote timer stands still. Movement is split into picking a target and turning it
 * into a direction, while a drag by the player sets the position directly.
 */
#include "Game/AutoPlay/AutoPlayCreature.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "Game/GameWorld.h"
#include "Game/InputHandler.h"
#include "Game/MapLayer.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace {
MapLayer* mapOfWorld() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}
}  // namespace

void AutoPlayCreature::initCreature(int type, const std::string& typeId, const char* armature,
                                    const char* firstMovement) {
    Model::init(type, typeId);
    QELAnimation* body = animationMgr ? animationMgr->createAnimationA(armature, true) : nullptr;
    if (body) {
        body->setAnimationListener(this);
        body->setListenerLoaded(this);
        animationMgr->playA(body, firstMovement, -1);
        addChild(body);
        // Stays hidden until the show effect has ended and onAnimationListen reveals it.
        body->setVisible(false);
        setAnimation(body);
    }
    if (ZSprite* shadow = ZSprite::create("game/shadow_auto.png")) {
        // Five of its own heights below the creature's origin: a shadow 10 high sits at y = -50.
        shadow->setPosition(0, -5 * shadow->getContentSize().height);
        addChild(shadow, -1);
    }
    quote = ZSprite::create("guiOrderNPC/imgQuoteNpc.png");
    if (quote) {
        quote->setVisible(false);
        addChild(quote, 2);
    }
}

// Hides the marker bone and keeps its centre, which placeQuote uses for the bubble's height.
// Without a body or that bone it returns false and leaves bonePoint as it was.
bool AutoPlayCreature::readBonePos() {
    QELAnimation* body = getAnimation();
    qel::Bone* bone = body ? body->getBone("bone_pos") : nullptr;
    if (!bone) return false;
    bone->setVisible(false);
    bonePoint = bone->getCenterPointData();
    return true;
}

void AutoPlayCreature::addEventCompleteLoadAni(QELAnimation* node) {
    if (!node) return;
    readBonePos();
    playFree();
}

// Also true before playShow has made the effect, so a creature not yet shown counts as appearing.
bool AutoPlayCreature::isAppearing() const {
    return !showEffect || showEffect->isVisible();
}

bool AutoPlayCreature::tickShown(float dt, float quoteSeconds) {
    Model::updateTime(dt);
    if (isAppearing()) return false;
    quoteTimer += dt;
    // The time must exceed the limit: with quoteSeconds 5, a timer at exactly 5 waits for the next
    // tick.
    if (quoteTimer > quoteSeconds) {
        quoteTimer = 0;
        showQuote();
    }
    return true;
}

void AutoPlayCreature::playMovement(const std::string& movement) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), movement, -1);
}

// Picks a random tile with both coordinates between -10 and 40, but sends a creature that has
// strayed more than kTempleRange from the temple on either axis back to the temple's tile. Without
// a map it returns the present position, so headFor then gives no direction.
eng::Point AutoPlayCreature::randomTargetNearTemple() {
    eng::Point tile(static_cast<float>(utility ? utility->randomBetween(-10, 40) : 0),
                    static_cast<float>(utility ? utility->randomBetween(-10, 40) : 0));
    GameWorld* world = GameWorld::current();
    MapLayer* map = mapOfWorld();
    if (!map) return getPosition();
    if (Model* temple = world->getTempleHouse()) {
        const eng::Point own = map->locationToLogic(getPosition());
        setPosLogic(own);
        const eng::Point home = temple->getPosLogic();
        if (std::fabs(own.x - home.x) > kTempleRange || std::fabs(own.y - home.y) > kTempleRange) tile = home;
    }
    return map->logicToLocation(tile);
}

void AutoPlayCreature::headFor(const eng::Point& location) {
    const eng::Point delta = location - getPosition();
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Scaled to length 1: an offset of (30, 40) has length 50 and gives (0.6, 0.8). Already at the
    // target, the length is 0 and the zero vector avoids a division by zero.
    direction = length > 0 ? eng::Point(delta.x / length, delta.y / length) : eng::Point(0, 0);
}

void AutoPlayCreature::placeQuote() {
    if (!quote) return;
    quote->setPosition(0.3f * quote->getContentSize().width, 1.7f * bonePoint.y);
    quote->setVisible(true);
}

void AutoPlayCreature::playShow() {
    // The effect is made on the first call and reused by later ones.
    if (!showEffect) {
        showEffect = makeShowEffect();
        if (showEffect) {
            showEffect->setAnimationListener(this);
            addChild(showEffect, 3);
        }
    }
    if (showEffect) {
        showEffect->setVisible(true);
        if (animationMgr) animationMgr->playA(showEffect, "1", -1);
    }
    if (getAnimation()) getAnimation()->setVisible(false);
}

void AutoPlayCreature::onAnimationListen(QELAnimation* node) {
    // The body and the effect both report to this listener, so the armature's name tells them
    // apart; a body movement that ends must not trigger the swap.
    if (!node || !node->getArmature() || node->getArmature()->getName() != showEffectName()) return;
    // Hiding the effect is also what makes isAppearing turn false.
    node->setVisible(false);
    if (getAnimation()) getAnimation()->setVisible(true);
    playAfterShow();
}

// Reading the flag clears it, so one drag is reported once.
bool AutoPlayCreature::takeDragged() {
    const bool wasDragged = dragged;
    dragged = false;
    return wasDragged;
}

void AutoPlayCreature::onMovingModel(eng::Touch* touch) {
    MapLayer* map = mapOfWorld();
    if (!touch || !map || !canDrag()) return;
    eng::Director* director = eng::Director::getInstance();
    const eng::Point screen =
        director->convertToGL(touch->getLocationInView()) - director->getVisibleOrigin();
    const eng::Point tile = map->screenToLogic(screen);
    setPosLogic(tile);
    // The creature follows the finger from the first move, but it counts as dragged only past a
    // scaled distance from the touch's start. Moving back does not undo that; takeDragged resets
    // it.
    if (inputHandler && touch->getLocation().distance(inputHandler->getTouchStart()) >
                            kDragDistance * ScreenUtils::defaultScale())
        dragged = true;
    setPosition(map->screenToLocation(screen));
    scrollViewAtEdge(tile);
}
