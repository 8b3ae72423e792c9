#ifndef NDEBUG

#include "Gui/KeyboardNotificationLayer.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

using namespace eng;

namespace {
constexpr int kTapTolerance = 30;
}

KeyboardNotificationLayer::KeyboardNotificationLayer() {
    setTouchEnabled(true);
}

void KeyboardNotificationLayer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool KeyboardNotificationLayer::ccTouchBegan(Touch* touch, Event* event) {
    beginPos = touch->getLocation();
    return true;
}

void KeyboardNotificationLayer::ccTouchEnded(Touch* touch, Event* event) {
    if (!trackNode) return;
    Point end = touch->getLocation();
    if (std::abs(static_cast<int>(end.x - beginPos.x)) > kTapTolerance ||
        std::abs(static_cast<int>(end.y - beginPos.y)) > kTapTolerance) {
        beginPos = Point(-1, -1);
        return;
    }
    onClickTrackNode(inputRect.containsPoint(convertTouchToNodeSpace(touch)));
}

void KeyboardNotificationLayer::keyboardWillShow(IMEKeyboardNotificationInfo& info) {
    if (!trackNode) return;
    const Size& size = trackNode->getContentSize();
    const Point& at = trackNode->getPosition();
    const Point& anchor = trackNode->getAnchorPoint();
    Rect tracked(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
    if (!tracked.intersectsRect(info.end)) return;
    float adjust = info.end.getMaxY() - tracked.getMinY();
    for (Node* child : getChildren()) child->setPosition(child->getPosition() + Point(0, adjust));
}

#endif
