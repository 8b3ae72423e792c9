#include "engine/node/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/ColorCapable.h"
#include "engine/touch/Touch.h"

namespace eng {
namespace {

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actions() {
    return Director::getInstance()->getActionManager();
}

float radians(float degrees) {
    return degrees * static_cast<float>(M_PI) / 180.0f;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : INVALID_TAG);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENG_ASSERT(false, "addChild: child must not be null");
        return;
    }
    if (child->parent_) {
        ENG_ASSERT(false, "addChild: child already has a parent");
        return;
    }
    if (child == this) {
        ENG_ASSERT(false, "addChild: a node cannot be its own child");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    if (auto* colored = dynamic_cast<ColorCapable*>(this)) colored->cascadeToChild(child);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    // After every child of the same or a lower z: a new arrival goes last among its equals. The
    // common case (appending at the top z) is found from the back at once.
    auto pos = children_.end();
    while (pos != children_.begin() && (*(pos - 1))->zOrder_ > zOrder) --pos;
    children_.insert(pos, child);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit and clean-up first, while the child is still in the tree its callbacks may look at.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;  // a callback above removed it already
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::setPosition(const Point& position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(const Point& anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

Point Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return Point(anchor_.x * size.width, anchor_.y * size.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    transformDirty_ = true;
}

float Node::getScale() const {
    ENG_ASSERT(scaleX_ == scaleY_, "getScale: scale x and y differ");
    return scaleX_;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    transformDirty_ = true;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotationX_ = rotationY_ = degrees;
    transformDirty_ = true;
}

void Node::setRotationX(float degrees) {
    rotationX_ = degrees;
    transformDirty_ = true;
}

void Node::setRotationY(float degrees) {
    rotationY_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    transformDirty_ = true;
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    transformDirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // p' = position (+ anchor when the anchor is ignored for position) + M · (p − anchor), where M
    // scales, then skews, then turns (x axis by the x rotation, y axis by the y rotation; clockwise).
    const Point anchor = getAnchorPointInPoints();
    const float sx = getScaleX(), sy = getScaleY();
    const float rx = radians(rotationX_), ry = radians(rotationY_);
    const float tanX = std::tan(radians(skewX_)), tanY = std::tan(radians(skewY_));
    // Scale and skew: x' = sx·x + tanX·sy·y, y' = tanY·sx·x + sy·y.
    const float ka = sx, kb = tanY * sx, kc = tanX * sy, kd = sy;
    // Turn: the image of (1, 0) is (cos rx, −sin rx), the image of (0, 1) is (sin ry, cos ry).
    const float ra = std::cos(rx), rb = -std::sin(rx), rc = std::sin(ry), rd = std::cos(ry);
    AffineTransform m = AffineTransform::make(ra * ka + rc * kb, rb * ka + rd * kb, ra * kc + rc * kd,
                                              rb * kc + rd * kd, 0, 0);
    Point origin = getPosition();
    if (ignoreAnchor_) origin += anchor;
    m.tx = origin.x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = origin.y - (m.b * anchor.x + m.d * anchor.y);
    transform_ = m;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToParentTransform().apply(Rect(0, 0, size.width, size.height));
}

void Node::onEnter() {
    running_ = true;
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
    for (Node* c : snapshot) c->release();
    resumeSchedulerAndActions();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
    for (Node* c : snapshot) c->release();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> snapshot = children_;
    for (Node* c : snapshot) c->retain();
    for (Node* c : snapshot) c->cleanup();
    for (Node* c : snapshot) c->release();
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::scheduleSelector(ScheduleSelector selector, float interval) {
    scheduler()->schedule(selector, this, interval, !running_);
}

void Node::unscheduleSelector(ScheduleSelector selector) {
    scheduler()->unschedule(selector, this);
}

bool Node::isSelectorScheduled(ScheduleSelector selector) const {
    return scheduler()->isScheduled(selector, this);
}

void Node::unscheduleAllSelectors() {
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        ENG_ASSERT(false, "runAction: action must not be null");
        return nullptr;
    }
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actions()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actions()->getNumberOfRunningActionsInTarget(this);
}

}  // namespace eng
