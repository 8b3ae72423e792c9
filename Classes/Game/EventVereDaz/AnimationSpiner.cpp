/*
 * Runs one reel by moving the children of an inner container, while the layer itself only supplies
 * the view size and the clip. Most child and content-size calls are passed on to that container,
 * so the layer's own versions are called as Layer:: where the view itself is meant. playAnimation
 * fixes the step and schedules loopPlay, which moves and wraps the items and then lets the
 * delegate decide when to call stopPlay. The container and first node have to be set before a spin
 * for the items to stack up properly.
 */
#include "Game/EventVereDaz/AnimationSpiner.h"

#include <cmath>

#include "engine/base/AffineTransform.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/ScissorClip.h"

using namespace eng;

AnimationSpiner* AnimationSpiner::create() {
    auto* reel = new AnimationSpiner();
    if (!reel->init()) {
        delete reel;
        return nullptr;
    }
    reel->autorelease();
    return reel;
}

bool AnimationSpiner::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool AnimationSpiner::initWithViewSize(const Size& size, Node* node) {
    // Layer::init runs while container is still null, so a setContentSize call made during it is
    // dropped by the override below.
    if (!Layer::init()) return false;
    container = node;
    if (!container) {
        container = Layer::create();
        if (!container) return false;
        container->setIgnoreAnchorPointForPosition(false);
        container->setAnchorPoint(Point(0, 0));
    }
    setViewSize(size);
    clippingToBounds = true;
    container->setPosition(Point(0, 0));
    // Qualified so that the container becomes a child of the layer; its position stays at 0,0
    // because the items move, not the container.
    Layer::addChild(container, container->getZOrder(), container->getTag());
    return true;
}

void AnimationSpiner::setViewSize(const Size& size) {
    viewSize = size;
    // The unqualified call would reach the override and resize the container instead of the view.
    Layer::setContentSize(size);
}

void AnimationSpiner::setContainer(Node* node) {
    if (!node) return;
    // Removes the previous container too, so a caller that passes the same node again must hold
    // its own reference to it, as GUIChangeFoodVereDaz does.
    removeAllChildrenWithCleanup(true);
    container = node;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Point(0, 0));
    Layer::addChild(container, container->getZOrder(), container->getTag());
    setViewSize(viewSize);
}

void AnimationSpiner::setContentSize(const Size& size) {
    if (container) container->setContentSize(size);
}

const Size& AnimationSpiner::getContentSize() const {
    return container ? container->getContentSize() : Layer::getContentSize();
}

void AnimationSpiner::addChild(Node* child) {
    addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : -1);
}

void AnimationSpiner::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->getTag() : -1);
}

void AnimationSpiner::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    child->setIgnoreAnchorPointForPosition(false);
    child->setAnchorPoint(Point(0, 0));
    // The container itself, or a child added before there is a container, goes onto the layer;
    // without this test the container would be added to itself.
    if (child == container || !container) {
        Layer::addChild(child, zOrder, tag);
    } else {
        container->addChild(child, zOrder, tag);
    }
}

void AnimationSpiner::addNodeChild(Node* child) {
    addChild(child);
    if (child) nodes.push_back(child);
}

// Multiplies by the mean view scale and divides by the dots per inch: 10000 at scale 1 and 160 dpi
// gives 62.5. Without a view the scale is 1, and 160 also stands in for a dpi that is zero or
// negative.
float AnimationSpiner::convertDistanceFromPointToInch(float distance) {
    GLView* view = Director::getInstance()->getGLView();
    const float scale = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
    const int dpi = view && view->getDPI() > 0 ? view->getDPI() : 160;
    return distance * scale / static_cast<float>(dpi);
}

void AnimationSpiner::playAnimation() {
    elapsed = 0;
    // The step is a fixed amount per call of loopPlay and dt only counts time, so the reel runs
    // faster at a higher frame rate.
    deltaMove = std::fabs(convertDistanceFromPointToInch(kDistance));
    spinning = true;
    schedule(&AnimationSpiner::loopPlay);
}

void AnimationSpiner::stopPlay() {
    spinning = false;
    unschedule(&AnimationSpiner::loopPlay);
}

void AnimationSpiner::loopPlay(float dt) {
    // Hidden with its screen counts as hidden: a reel nobody sees does not spin on.
    bool shown = isVisible();
    for (const Node* up = getParent(); shown && up; up = up->getParent()) shown = up->isVisible();
    if (!shown) {
        stopPlay();
        elapsed = 0;
        return;
    }
    elapsed += dt;
    if (container) {
        // A copy: nothing here changes the children, but a delegate below may.
        const std::vector<Node*> items = container->getChildren();
        for (Node* item : items) {
            // Example with three items 100 high, all at 0, the last one being firstNode, and a
            // step of 62.5: the first drops to -62.5 and wraps to 0 + 100, the second to 200 and
            // the third to 300, so one step spreads the pile into a stack.
            item->setPositionY(item->getPositionY() - deltaMove);
            if (!isOutBottom(item)) continue;
            const float top = firstNode ? firstNode->getPositionY() : 0;
            item->setPositionY(top + item->getContentSize().height);
            // The wrapped item is now the top one, and the next item to wrap in the same pass is
            // stacked on it.
            firstNode = item;
        }
    }
    if (elapsed > 1.0f && delegate) delegate->onUpdatemove(this);
}

// For an item anchored at its top edge, y below 0 means that the whole item has left the view.
bool AnimationSpiner::isOutBottom(const Node* node) const {
    return node && node->getPositionY() < 0;
}

bool AnimationSpiner::isNodeVisible(const Node* node) const {
    if (!node || !container) return false;
    const Rect view(-container->getPositionX(), -container->getPositionY(), viewSize.width, viewSize.height);
    return view.intersectsRect(node->getBoundingBox());
}

bool AnimationSpiner::isNodeInCellSeclect(const Node* node) const {
    if (!node || !container) return false;
    // In a view 400 high the window runs from 172 to 300, and an item from 180 to 280 is inside.
    // Both edges must lie strictly within it, so an item taller than 32 % of the view never
    // qualifies.
    const Rect window(-container->getPositionX(), 0.43f * viewSize.height, viewSize.width,
                      0.32f * viewSize.height);
    const Rect box = node->getBoundingBox();
    return window.getMinY() < box.getMinY() && window.getMaxY() > box.getMaxY();
}

void AnimationSpiner::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clippingToBounds) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    // The clip rectangle is in world coordinates and holds until the end of the scope, so it must
    // be a named local that outlives the visit. Layer::visit still gets the parent's transform,
    // not this one.
    ScissorClip clip(world.apply(Rect(Point(), viewSize)));
    Layer::visit(renderer, parentToWorld);
}
