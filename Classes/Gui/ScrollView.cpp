/*
 * Keeps a content node inside a clipping node and moves it by the finger's travel. init has to
 * come first, then setContent; until both have run, a drag does nothing. A press inside the window
 * starts scrolling, each move shifts the content and then calls checkPos to limit it.
 */
#include "Gui/ScrollView.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/touch/Touch.h"

using namespace eng;

void ScrollView::init(Node* parent, float width, float height, float x, float y) {
    clip = ClippingNode::create();
    clip->setContentSize(Size(width, height));
    clip->setAnchorPoint(Point(0.5f, 0.5f));
    clip->setPosition(Point(x, y));
    DrawNode* stencil = DrawNode::create();
    // The stencil covers exactly the window, in the clip's own coordinates from its lower left
    // corner.
    const Point corners[] = {Point(0, 0), Point(width, 0), Point(width, height), Point(0, height)};
    const Color4F white(1, 1, 1, 1);
    stencil->drawPolygon(corners, 4, white, 1, white);
    clip->setStencil(stencil);
    scrolling = false;
    if (parent) parent->addChild(clip);
}

void ScrollView::setPos(float x, float y) {
    if (clip) clip->setPosition(Point(x, y));
}

void ScrollView::setContent(Node* node, float width, float height) {
    if (!clip || !node) return;
    const Size& window = clip->getContentSize();
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setPosition(Point(window.width / 2, window.height / 2));
    // Also takes out the previous content, so the window holds one node at a time.
    clip->removeAllChildrenWithCleanup(false);
    clip->addChild(node);
    content = node;
    scrolling = false;
    contentWidth = width;
    contentHeight = height;
}

bool ScrollView::ccTouchBegan(Touch* touch, Event* event) {
    if (!clip) return false;
    Point p = clip->convertToNodeSpace(touch->getLocation());
    const Size& window = clip->getContentSize();
    scrolling = Rect(0, 0, window.width, window.height).containsPoint(p);
    // Kept in the clip's space, as the moves are, so both can be subtracted.
    lastTouch = p;
    return scrolling;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* event) {
    if (!scrolling || !content) return;
    Point p = clip->convertToNodeSpace(touch->getLocation());
    // Moved by the difference since the last touch, so the content does not jump to the finger.
    Point moved = content->getPosition() + (p - lastTouch);
    Point at = content->getPosition();
    if (horizontal) at.x = moved.x;
    if (vertical) at.y = moved.y;
    content->setPosition(at);
    lastTouch = p;
    checkPos();
}

void ScrollView::checkPos() {
    if (!content || !clip) return;
    const Size& window = clip->getContentSize();
    float centreY = window.height / 2;
    Point at = content->getPosition();
    float dy = at.y - centreY;
    float range = contentHeight - window.height;
    // Window 100 and content 250 give a range of 150, so y stays between 50 and 200. Content
    // shorter than the window stays centred.
    if (dy < 0 || range < 0) {
        at.y = centreY;
    } else if (dy > range) {
        at.y = centreY + range;
    }
    content->setPosition(at);
}
