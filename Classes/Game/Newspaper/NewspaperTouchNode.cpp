/*
 * Decides whether a touch counts as a tap. A touch that begins inside the node shrinks it and sets
 * the focus, too long a drag clears the focus for good, and a touch ending inside with the focus
 * still set runs doAction. Every end or cancel restores the full size.
 */
#include "Game/Newspaper/NewspaperTouchNode.h"

#include <cmath>

#include "CSound.h"
#include "Utility/ScreenUtils.h"

using namespace eng;

bool NewspaperTouchNode::onTouchBegan(Touch* touch) {
    if (!touch || !isContainTouch(touch)) return false;
    onFocus();
    // Converted after onFocus has scaled the node, so that this point and those in onTouchMoved
    // are measured at the same scale.
    touchStart = convertTouchToNodeSpaceAR(touch);
    return true;
}

void NewspaperTouchNode::onTouchMoved(Touch* touch) {
    if (!focused || !touch) return;
    const Point at = convertTouchToNodeSpaceAR(touch);
    const float limit = kDragLimit * ScreenUtils::defaultScale();
    // Each axis is tested by itself: at a default scale of 1, a move of 30 by 30 is still a tap,
    // one of 41 by 0 is not.
    if (std::fabs(at.x - touchStart.x) > limit || std::fabs(at.y - touchStart.y) > limit) focused = false;
}

void NewspaperTouchNode::onTouchEnded(Touch* touch) {
    if (focused && touch && isContainTouch(touch)) {
        CSound::shared()->playEffectById("farm_click_dirt", false);
        // onUnfocus still runs on this node afterwards, so doAction must not destroy it.
        doAction();
    }
    onUnfocus();
}

void NewspaperTouchNode::onTouchCancelled(Touch*) {
    onUnfocus();
}

bool NewspaperTouchNode::isContainTouch(Touch* touch) {
    if (!touch) return false;
    const Point at = convertTouchToNodeSpaceAR(touch);
    const Size size = getContentSize();
    // Touch points are relative to the anchor: a node 200 wide anchored at 0.5 reaches from -100
    // to 100, edges included.
    const float left = -getAnchorPoint().x * size.width;
    const float bottom = -getAnchorPoint().y * size.height;
    return at.x >= left && at.x <= left + size.width && at.y >= bottom && at.y <= bottom + size.height;
}

void NewspaperTouchNode::onFocus() {
    focused = true;
    setScale(0.9f);
}

void NewspaperTouchNode::onUnfocus() {
    setScale(1.0f);
    focused = false;
}
