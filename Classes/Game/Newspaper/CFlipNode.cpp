/*
 * Simulates one page face as a bound between its resting width and the spine at 0, positive on the
 * right and negative on the left. While a finger holds the page, touch moves set the bound and
 * update only samples its speed; otherwise update integrates velocity and acceleration. At the
 * spine the page hides and hands its velocity to its partner, which carries the turn on.
 */
#include "Game/Newspaper/CFlipNode.h"

#include <cmath>

#include "CSound.h"
#include "Game/Newspaper/CTouchAction.h"
#include "Utility/ScreenUtils.h"
#include "engine/touch/Touch.h"

using namespace eng;

CFlipNode* CFlipNode::create() {
    auto* page = new CFlipNode();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

CFlipNode::~CFlipNode() = default;

bool CFlipNode::init() {
    partner = nullptr;
    return Node::init();
}

void CFlipNode::onEnter() {
    Node::onEnter();
    reset();
}

void CFlipNode::onExit() {
    Node::onExit();
    touchChildren.clear();
}

void CFlipNode::reset() {
    bound = right ? width() : -width();
    velocity = 0;
    acceleration = 0;
}

void CFlipNode::setRightNode(bool isRight) {
    right = isRight;
    if (right) return;
    bound = 0;
    setAnchorPoint(Point(1, 0));
    setVisible(false);
    updateDisplay();
}

void CFlipNode::addTouchChild(Node* node) {
    if (!node) return;
    addChild(node);
    // Only nodes that pass this cast enter the list, which makes the static_casts in the touch
    // handlers valid.
    if (dynamic_cast<CTouchAction*>(node)) {
        touchChildren.emplace_back(node);
    }
}

void CFlipNode::updateDisplay() {
    const float w = width();
    if (w <= 0) return;
    // With width 400, a bound of 100 on the right or -100 on the left gives a scale of 0.25.
    setScaleX(right ? bound / w : -bound / w);
}

void CFlipNode::change() {
    if (!partner) return;
    setVisible(false);
    partner->startShow(velocity);
}

void CFlipNode::startShow(float speed) {
    setVisible(true);
    velocity = speed;
    // Starts one unit off the spine, since update treats a page at 0 as turned and could hide it
    // again.
    bound = right ? 1.0f : -1.0f;
    tracking = false;
    updateDisplay();
}

void CFlipNode::open() {
    const float speed = kFlySpeed * ScreenUtils::defaultScale();
    velocity = right ? -speed : speed;
    acceleration = 0;
    tracking = false;
}

bool CFlipNode::isInFreeRegion() const {
    return -width() / 2 < bound && bound < width() / 2;
}

bool CFlipNode::isMovingFree() const {
    return movingFree && isInFreeRegion();
}

void CFlipNode::readyFindVelocity() {
    tracking = true;
    lastBound = bound;
    sampleTime = 0;
}

void CFlipNode::addTimeCount(float dt) {
    sampleTime += dt;
    while (sampleTime >= kSampleSeconds) {
        // A drag from 400 to 240 in 0.08 seconds gives -160 / 0.08 * 3 = -6000 and a pull of 1500.
        // The pull points to the page's own side, so a released page comes back unless its speed
        // carries it to the spine first.
        velocity = (bound - lastBound) / sampleTime * 3;
        acceleration = std::fabs(velocity / 4);
        const float least = kMinPull * ScreenUtils::defaultScale();
        if (acceleration < least) acceleration = least;
        if (!right) acceleration = -acceleration;
        lastBound = bound;
        sampleTime -= kSampleSeconds;
    }
}

void CFlipNode::update(float dt) {
    if (!isVisible()) return;
    if (tracking) {
        addTimeCount(dt);
    } else {
        velocity += acceleration * dt;
        bound += velocity * dt;
    }
    const float w = width();
    if (right) {
        if (bound > w) bound = w;
        if (bound <= 0) change();
    } else {
        if (bound < -w) bound = -w;
        if (bound >= 0) change();
    }
    updateDisplay();
}

bool CFlipNode::ccTouchBegan(Touch* touch, Event*) {
    turnSoundPlayed = false;
    if (!isVisible() || !touch) return false;
    // The children may rearrange the list while answering: offer to a copy.
    std::vector<RefPtr<Node>> children = touchChildren;
    // A child that takes the touch only stops the other children from being asked. The page still
    // tests the touch itself, so a press on a cell can become a drag.
    for (Node* child : children)
        if (static_cast<CTouchAction*>(child)->onTouchBegan(touch)) break;
    // With width 400, a page whose bound lies between -200 and 200 can't be grabbed.
    if (isInFreeRegion()) return false;
    movingFree = false;
    const Point at = convertTouchToNodeSpaceAR(touch);
    // Measured from the anchor, a page 400 wide spans 0 to 400 on the right and -400 to 0 on the
    // left.
    const float left = -getAnchorPoint().x * width();
    if (at.x < left || at.x > left + width() || at.y <= 0) return false;
    boundAtStart = bound;
    // Taken in the parent's space, because the page's own space is squeezed as it turns.
    touchStart = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    readyFindVelocity();
    return true;
}

void CFlipNode::forEachChild(void (*call)(Node*, Touch*), Touch* touch) {
    std::vector<RefPtr<Node>> children = touchChildren;
    for (Node* child : children) call(child, touch);
}

void CFlipNode::ccTouchMoved(Touch* touch, Event*) {
    if (!touch) return;
    forEachChild([](Node* c, Touch* t) { static_cast<CTouchAction*>(c)->onTouchMoved(t); }, touch);
    if (isMovingFree()) return;
    if (!turnSoundPlayed) {
        CSound::shared()->playEffectById("func_newspaper_turn", false);
        turnSoundPlayed = true;
    }
    // Past halfway the finger loses the page and later moves return above. It keeps its sampled
    // velocity if that is fast enough, or else gets the fly speed towards the other side.
    if (isInFreeRegion()) {
        movingFree = true;
        tracking = false;
        const float speed = kFlySpeed * ScreenUtils::defaultScale();
        if (std::fabs(velocity) < speed) {
            velocity = right ? -speed : speed;
            acceleration = 0;
        }
        return;
    }
    const Point at = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    bound = boundAtStart + (at.x - touchStart.x);
}

void CFlipNode::ccTouchEnded(Touch* touch, Event*) {
    forEachChild([](Node* c, Touch* t) { static_cast<CTouchAction*>(c)->onTouchEnded(t); }, touch);
    turnSoundPlayed = false;
    // From here update moves the page with the velocity and pull it has at this moment.
    tracking = false;
}

void CFlipNode::ccTouchCancelled(Touch* touch, Event*) {
    forEachChild([](Node* c, Touch* t) { static_cast<CTouchAction*>(c)->onTouchCancelled(t); }, touch);
    turnSoundPlayed = false;
    tracking = false;
}
