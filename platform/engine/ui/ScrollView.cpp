#include "engine/ui/ScrollView.h"

#include "engine/director/Director.h"
#include "engine/render/ScissorClip.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

namespace eng {

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::ScrollView() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(false);
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) removeChild(container_);
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Point());
    addChild(container_);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    static const Size none;
    return container_ ? container_->getContentSize() : none;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    Layer::setContentSize(size);
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (!container_) return;
    container_->setPosition(offset);
    offsetChanged();
}

Point ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Point();
}

Point ScrollView::minContainerOffset() const {
    Size content = getContentSize();
    return Point(viewSize_.width - content.width * (container_ ? container_->getScaleX() : 1),
                 viewSize_.height - content.height * (container_ ? container_->getScaleY() : 1));
}

void ScrollView::offsetChanged() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::clampOffset() {
    Point off = getContentOffset();
    Point lo = minContainerOffset(), hi = maxContainerOffset();
    Point clamped(std::min(std::max(off.x, lo.x), hi.x), std::min(std::max(off.y, lo.y), hi.y));
    // A short content pins to its start rather than its end.
    if (lo.x > hi.x) clamped.x = hi.x;
    if (lo.y > hi.y) clamped.y = lo.y;
    if (clamped != off) setContentOffset(clamped);
}

Rect ScrollView::viewRectInWorld() const {
    return getNodeToWorldTransform().apply(Rect(Point(), viewSize_));
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool ScrollView::ccTouchBegan(Touch* touch, Event* event) {
    if (!touch || touch_) return false;  // a second finger is ignored
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    touch_ = touch;
    lastPoint_ = touch->getLocation();
    moved_ = false;
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* event) {
    if (touch != touch_ || !container_) return;
    Point now = touch->getLocation();
    // Moves are taken in the view's space, so a scaled or rotated parent scrolls along its own axes.
    Point delta = convertToNodeSpace(now) - convertToNodeSpace(lastPoint_);
    lastPoint_ = now;
    if (direction_ == Direction::Horizontal) delta.y = 0;
    if (direction_ == Direction::Vertical) delta.x = 0;
    if (direction_ == Direction::None) delta = Point();
    if (delta == Point()) return;
    moved_ = true;
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::ccTouchEnded(Touch* touch, Event* event) {
    if (touch != touch_) return;
    touch_ = nullptr;
    clampOffset();
}

void ScrollView::ccTouchCancelled(Touch* touch, Event* event) {
    ccTouchEnded(touch, event);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    ScissorClip clip(world.apply(Rect(Point(), viewSize_)));
    Layer::visit(renderer, parentToWorld);
}

}  // namespace eng
