#include "engine/node/Layer.h"

#include "engine/director/Director.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"

namespace eng {
namespace {
TouchDispatcher* touches() {
    return Director::getInstance()->getTouchDispatcher();
}
KeypadDispatcher* keys() {
    return Director::getInstance()->getKeypadDispatcher();
}
}  // namespace

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) keys()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) keys()->removeDelegate(this);
    Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
    if (touchMode_ == TouchMode::AllAtOnce) {
        touches()->addStandardDelegate(this, 0);
    } else {
        touches()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    }
}

void Layer::unregisterTouch() {
    touches()->removeTargetedDelegate(this);
    touches()->removeStandardDelegate(this);
}

void Layer::reregisterIfActive() {
    if (!touchEnabled_ || !isRunning()) return;
    unregisterTouch();
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterTouch();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    reregisterIfActive();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterIfActive();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterIfActive();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        keys()->addDelegate(this);
    } else {
        keys()->removeDelegate(this);
    }
}

}  // namespace eng
