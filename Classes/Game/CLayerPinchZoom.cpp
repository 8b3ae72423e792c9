/*
 * Turns touches into pans, zooms and flings by keeping showBound_, the content's rectangle on
 * screen, and copying it onto the node. A drag goes through moveLayer and a pinch through
 * zoomLayer; both end in setValidPos, which clamps the rectangle and has updatePinchZoom set
 * scale, position and viewArea_. During a one-finger drag update() measures the content's speed,
 * and after the lift it spends that speed as a fling. gestureState_ is 1 for a drag and 2 once a
 * pinch has recorded its start. Clamping reads panBound_ and viewBound_, so both have to be set
 * before the first move.
 */
#include "Game/CLayerPinchZoom.h"

#include <cstdlib>

#include "engine/action/Ease.h"
#include "engine/action/MoveBy.h"
#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchSet.h"

float totalTimeFindMax = 0.1f;
float MOVE_TIME = 0.8f;
float VELOCITY_LIMIT = 10.0f;

namespace {

// One axis of the clamp: content larger than the view covers it, smaller content is centred.
float clampAxis(float pos, float shown, float panMin, float panMid, float panSize, float viewMin,
                float viewMid, float viewMax) {
    // A pan size of 2000 shown at 1600 gives s = 0.8; with a pan minimum of 0 and a view from 0 to
    // 800 the position may run from 800 - 1600 = -800 up to 0. A pan size of 500 shown at 400 is
    // centred instead, at 400 - 250 * 0.8 = 200.
    const float s = panSize > 0 ? shown / panSize : 0;
    if (shown <= viewMax - viewMin) return viewMid - panMid * s;
    const float lower = viewMax - panMin * s - shown;
    const float upper = viewMin - panMin * s;
    if (pos < lower) pos = lower;
    if (pos > upper) pos = upper;
    return pos;
}

// A velocity component counts as moving while its whole units exceed the limit.
bool fast(float v) {
    // The cast drops the fraction first, so 10.9 counts as 10 and is not fast, while 11 and -11
    // are.
    return std::abs(static_cast<int>(v)) > VELOCITY_LIMIT;
}

}  // namespace

CLayerPinchZoom::~CLayerPinchZoom() = default;

bool CLayerPinchZoom::init() {
    if (!eng::Layer::init()) return false;
    eng::Node::setAnchorPoint(eng::Point(0, 0));
    eng::Node::setPosition(eng::Point(0, 0));
    touches_.reserve(10);
    sampling_ = false;
    maxZoom_ = 1.2f;
    minZoom_ = 0.8f;
    return true;
}

void CLayerPinchZoom::onEnter() {
    eng::Layer::onEnter();
    scheduleUpdateWithPriority(0);
}

void CLayerPinchZoom::onExit() {
    unscheduleAllSelectors();
    unscheduleUpdate();
    eng::Layer::onExit();
}

void CLayerPinchZoom::settouches(const std::vector<eng::Touch*>& touches) {
    // The new list is taken before the old one lets go, so a touch in both stays alive.
    std::vector<eng::RefPtr<eng::Touch>> taken(touches.begin(), touches.end());
    touches_.swap(taken);
}

// Also resets the shown rectangle to the pan size at the origin, which is scale 1, so setShowBound
// has to come after this call.
void CLayerPinchZoom::setPanBound(float x, float y, float w, float h) {
    panBound_ = eng::Rect(x, y, w, h);
    showBound_ = eng::Rect(0, 0, w, h);
}

void CLayerPinchZoom::setShowBound(float x, float y, float w, float h) {
    showBound_ = eng::Rect(x, y, w, h);
}

void CLayerPinchZoom::setViewBound(float x, float y, float w, float h) {
    viewBound_ = eng::Rect(x, y, w, h);
}

void CLayerPinchZoom::setValidPos(float x, float y, float w, float h) {
    const eng::Rect& P = panBound_;
    const eng::Rect& V = viewBound_;
    x = clampAxis(x, w, P.getMinX(), P.getMidX(), P.size.width, V.getMinX(), V.getMidX(), V.getMaxX());
    y = clampAxis(y, h, P.getMinY(), P.getMidY(), P.size.height, V.getMinY(), V.getMidY(), V.getMaxY());
    showBound_ = eng::Rect(x, y, w, h);
    updatePinchZoom();
}

void CLayerPinchZoom::moveLayer(float dx, float dy) {
    setValidPos(showBound_.origin.x + dx, showBound_.origin.y + dy, showBound_.size.width,
                showBound_.size.height);
}

// Works from the rectangle saved at the pinch's start, so r is the whole zoom since then and
// rounding does not add up from step to step. A start x of -200 with cx 300 and r 1.5 becomes -500
// * 1.5 + 300 = -450. A step past the zoom limits, or one that would leave the view uncovered, is
// dropped and the last rectangle stays.
void CLayerPinchZoom::zoomLayer(float cx, float cy, float r) {
    const eng::Rect& S = pinchStartShowBound_;
    const float w = S.size.width * r, h = S.size.height * r;
    if (!(panBound_.size.width > 0)) return;
    const float scale = w / panBound_.size.width;
    if (scale > maxZoom_ || scale < minZoom_ || viewBound_.size.width > w || viewBound_.size.height > h)
        return;
    setValidPos((S.origin.x - cx) * r + cx, (S.origin.y - cy) * r + cy, w, h);
}

void CLayerPinchZoom::updatePinchZoom() {
    // The base class setters are named outright: this class's setPosition would call back into
    // setValidPos without end, and its setScale would rewrite showBound_. Both run before
    // screenToLocation, which reads them for viewArea_.
    if (panBound_.size.width > 0) eng::Node::setScale(showBound_.size.width / panBound_.size.width);
    eng::Node::setPosition(showBound_.origin);
    const eng::Point a = screenToLocation(eng::Point(viewBound_.getMinX(), viewBound_.getMinY()));
    const eng::Point b = screenToLocation(eng::Point(viewBound_.getMaxX(), viewBound_.getMaxY()));
    viewArea_ = eng::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

void CLayerPinchZoom::setPosition(const eng::Point& p) {
    setValidPos(p.x, p.y, showBound_.size.width, showBound_.size.height);
}

void CLayerPinchZoom::setScale(float s) {
    eng::Node::setScale(s);
    showBound_ = eng::Rect(showBound_.origin.x, showBound_.origin.y, panBound_.size.width * s,
                           panBound_.size.height * s);
}

eng::Point CLayerPinchZoom::screenToLocation(const eng::Point& p) const {
    const eng::Point& pos = getPosition();
    const float sx = getScaleX(), sy = getScaleY();
    return eng::Point(sx != 0 ? (p.x - pos.x) / sx : 0, sy != 0 ? (p.y - pos.y) / sy : 0);
}

eng::Point CLayerPinchZoom::locationToScreen(const eng::Point& q) const {
    const eng::Point& pos = getPosition();
    return eng::Point(q.x * getScaleX() + pos.x, q.y * getScaleY() + pos.y);
}

void CLayerPinchZoom::moveViewBy(const eng::Point& delta, float duration, bool ease) {
    stopAllActions();
    eng::ActionInterval* move = eng::MoveBy::create(duration, -delta);
    runAction(ease ? eng::Ease::easeOut(move, 2.5f) : move);
}

void CLayerPinchZoom::moveViewPointTo(const eng::Point& location, const eng::Point& screenPoint,
                                      float duration) {
    // A location now shown at x 500 and wanted at 400 gives a delta of 100, and moveViewBy shifts
    // the content by -100.
    moveViewBy(locationToScreen(location) - screenPoint, duration, true);
}

void CLayerPinchZoom::update(float dt) {
    if (sampling_) {
        addTimeCount(dt);
        return;
    }
    if (!fast(velocity_.x) && !fast(velocity_.y)) return;
    velocity_ += acceleration_ * dt;
    moveLayer(velocity_.x * dt, velocity_.y * dt);
    // An axis also stops once its speed is no more than one frame's slowing, since the next such
    // step would carry it to zero or backwards. At 400 with an acceleration of -500, a 0.5 s frame
    // leaves 150, less than the step of 250, so it becomes 0.
    const eng::Point step = acceleration_ * dt;
    if (!fast(velocity_.x) || std::abs(static_cast<int>(velocity_.x)) <= std::abs(static_cast<int>(step.x))) {
        velocity_.x = 0;
    }
    if (!fast(velocity_.y) || std::abs(static_cast<int>(velocity_.y)) <= std::abs(static_cast<int>(step.y))) {
        velocity_.y = 0;
    }
}

void CLayerPinchZoom::readyFindVelocity() {
    sampling_ = true;
    samplePosition_ = showBound_.origin;
    sampleTime_ = 0;
}

void CLayerPinchZoom::addTimeCount(float dt) {
    sampleTime_ += dt;
    // Speed is taken from the content, not the finger, so content held at its edge gets no fling.
    // After 0.112 s and 56 units the velocity is 500 and the acceleration -500 / 0.8 = -625; the
    // extra 0.012 s counts towards the next window.
    while (sampleTime_ >= totalTimeFindMax) {
        const eng::Point p = showBound_.origin;
        velocity_ = (p - samplePosition_) / sampleTime_;
        acceleration_ = -velocity_ / MOVE_TIME;
        samplePosition_ = p;
        sampleTime_ -= totalTimeFindMax;
    }
}

// Needs two touches in the list. A call with gestureState_ not yet 2 only records distance and
// rectangle; later calls zoom by the current distance over that one. ccTouchesBegan sets the state
// back to 1, so an added finger starts a new record.
void CLayerPinchZoom::xuLyThaoTac() {
    const eng::Point a = touches_[0]->getLocation();
    const eng::Point b = touches_[1]->getLocation();
    const float d = a.distance(b);
    if (gestureState_ == 2) {
        if (pinchStartDistance_ > 0) zoomLayer((a.x + b.x) / 2, (a.y + b.y) / 2, d / pinchStartDistance_);
        return;
    }
    pinchStartDistance_ = d;
    gestureState_ = 2;
    pinchStartShowBound_ = showBound_;
}

void CLayerPinchZoom::ccTouchesBegan(eng::TouchSet* touches, eng::Event*) {
    stopAllActions();
    velocity_ = eng::Point();
    gestureState_ = 1;
    for (eng::Touch* touch : *touches) {
        if (touches_.size() >= 10) break;
        touches_.emplace_back(touch);
    }
    if (touches_.size() > 1) {
        sampling_ = false;
        velocity_ = eng::Point();
        xuLyThaoTac();
    } else if (!touches_.empty()) {
        readyFindVelocity();
        lastTouchPoint_ = touches_[0]->getLocation();
        eng::log("ccOnTouchesBegan %f %f", lastTouchPoint_.x, lastTouchPoint_.y);
    }
}

void CLayerPinchZoom::ccTouchesMoved(eng::TouchSet*, eng::Event*) {
    if (touches_.size() > 1) {
        xuLyThaoTac();
    } else if (gestureState_ == 2) {
        velocity_ = eng::Point();
        gestureState_ = 1;
        readyFindVelocity();
        if (!touches_.empty()) lastTouchPoint_ = touches_[0]->getLocation();
    } else if (!touches_.empty()) {
        const eng::Point p = touches_[0]->getLocation();
        const eng::Point delta = p - lastTouchPoint_;
        moveLayer(delta.x, delta.y);
        lastTouchPoint_ = p;
        eng::log("ccOnTouchesMove1 %f %f", delta.x, delta.y);
        eng::log("ccOnTouchesMove2 %f %f", p.x, p.y);
    }
}

void CLayerPinchZoom::ccTouchesEnded(eng::TouchSet* touches, eng::Event*) {
    // Ends the sampling, so the next update() can fling with the last measured velocity; a pinch
    // has set that to zero.
    sampling_ = false;
    removeTouches(touches);
}

void CLayerPinchZoom::ccTouchesCancelled(eng::TouchSet* touches, eng::Event*) {
    removeTouches(touches);
}

void CLayerPinchZoom::removeTouches(eng::TouchSet* touches) {
    for (eng::Touch* touch : *touches) {
        for (auto it = touches_.begin(); it != touches_.end(); ++it) {
            if (*it == touch) {
                // erase invalidates the iterator, so the inner loop must end here.
                touches_.erase(it);
                break;
            }
        }
    }
}
