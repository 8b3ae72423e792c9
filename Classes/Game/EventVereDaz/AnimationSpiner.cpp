#include "Game/EventVereDaz/AnimationSpiner.h"

#include <cmath>

#include "Game/EventVereDaz/AnimationSpinerDelegate.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/ScissorClip.h"

AnimationSpiner* AnimationSpiner::create() {
    auto* reel = new AnimationSpiner();
    if (reel->init()) {
        reel->autorelease();
        return reel;
    }
    delete reel;
    return nullptr;
}

bool AnimationSpiner::init() {
    return initWithViewSize(eng::Size(200, 200), nullptr);
}

bool AnimationSpiner::initWithViewSize(const eng::Size& size, eng::Node* node) {
    if (!eng::Layer::init()) return false;
    container = node;
    if (!container) {
        container = eng::Layer::create();
        container->setIgnoreAnchorPointForPosition(false);
        container->setAnchorPoint(eng::Point(0, 0));
    }
    setViewSize(size);
    clippingToBounds = true;
    container->setPosition(eng::Point(0, 0));
    eng::Layer::addChild(container);
    return true;
}

void AnimationSpiner::setViewSize(const eng::Size& size) {
    viewSize = size;
    eng::Node::setContentSize(size);
}

void AnimationSpiner::setContainer(eng::Node* node) {
    if (!node) return;
    removeAllChildrenWithCleanup(true);
    container = node;
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(eng::Point(0, 0));
    eng::Layer::addChild(container);
    setViewSize(viewSize);
}

void AnimationSpiner::setContentSize(const eng::Size& size) {
    if (container) container->setContentSize(size);
}

const eng::Size& AnimationSpiner::getContentSize() const {
    return container ? container->getContentSize() : eng::Node::getContentSize();
}

void AnimationSpiner::addChild(eng::Node* child) {
    addChild(child, child->getZOrder(), child->getTag());
}

void AnimationSpiner::addChild(eng::Node* child, int zOrder) {
    addChild(child, zOrder, child->getTag());
}

void AnimationSpiner::addChild(eng::Node* child, int zOrder, int tag) {
    if (!child) return;
    child->setIgnoreAnchorPointForPosition(false);
    child->setAnchorPoint(eng::Point(0, 0));
    if (child == container || !container) {
        eng::Layer::addChild(child, zOrder, tag);
    } else {
        container->addChild(child, zOrder, tag);
    }
}

void AnimationSpiner::addNodeChild(eng::Node* node) {
    addChild(node);
    nodes.push_back(node);
}

float AnimationSpiner::convertDistanceFromPointToInch(float distance) {
    eng::GLView* view = eng::Director::getInstance()->getGLView();
    const float scale = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
    const int dpi = view && view->getDPI() > 0 ? view->getDPI() : 320;
    return distance * scale / dpi;
}

void AnimationSpiner::playAnimation() {
    elapsed = 0;
    deltaMove = std::fabs(convertDistanceFromPointToInch(10000));
    playing = true;
    schedule(&AnimationSpiner::loopPlay);
}

void AnimationSpiner::stopPlay() {
    playing = false;
    unschedule(&AnimationSpiner::loopPlay);
}

void AnimationSpiner::loopPlay(float dt) {
    if (!isVisible()) {
        stopPlay();
        elapsed = 0;
        return;
    }
    elapsed += dt;
    if (container) {
        for (eng::Node* child : container->getChildren()) {
            child->setPositionY(child->getPositionY() - deltaMove);
            if (!isOutBottom(child)) continue;
            const float top = firstNode ? firstNode->getPositionY() : 0.0f;
            child->setPositionY(top + child->getContentSize().height);
            firstNode = child;
        }
    }
    if (elapsed > 1.0f && delegate) delegate->onUpdatemove(this);
}

bool AnimationSpiner::isOutBottom(eng::Node* node) const {
    return node && node->getPositionY() < 0;
}

bool AnimationSpiner::isNodeVisible(eng::Node* node) const {
    if (!node || !container) return false;
    const eng::Rect view(-container->getPositionX(), -container->getPositionY(), viewSize.width, viewSize.height);
    return view.intersectsRect(node->getBoundingBox());
}

bool AnimationSpiner::isNodeInCellSeclect(eng::Node* node) const {
    if (!node || !container) return false;
    const float bottom = 0.43f * viewSize.height;
    const float top = bottom + 0.32f * viewSize.height;
    const eng::Rect box = node->getBoundingBox();
    return bottom < box.getMinY() && top > box.getMaxY();
}

void AnimationSpiner::visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clippingToBounds) {
        eng::Layer::visit(renderer, parentToWorld);
        return;
    }
    const eng::AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    eng::ScissorClip clip(world.apply(eng::Rect(eng::Point(), viewSize)));
    eng::Layer::visit(renderer, parentToWorld);
}
