/*
 * Follows one animation until the named movement ends, then takes it off its layer and gives
 * itself up. create() starts a new animation and watch() takes over one already placed; both enter
 * the object in the live() list, which removeAll() uses to end whatever is still playing.
 */
#include "Game/MineBox/EffAnimationAutoRelease.h"

#include <algorithm>

#include "Animation/FlashAnimationMgr.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"

std::vector<EffAnimationAutoRelease*>& EffAnimationAutoRelease::live() {
    static std::vector<EffAnimationAutoRelease*> effects;
    return effects;
}

EffAnimationAutoRelease::EffAnimationAutoRelease(QELAnimation* node, std::string name)
    : animation(node), movement(std::move(name)) {
    // This reference keeps the animation alive even if its layer drops it first; finish() gives it
    // back.
    animation->retain();
    animation->setAnimationListener(this);
    live().push_back(this);
}

EffAnimationAutoRelease::~EffAnimationAutoRelease() {
    auto& effects = live();
    effects.erase(std::remove(effects.begin(), effects.end(), this), effects.end());
}

EffAnimationAutoRelease* EffAnimationAutoRelease::create(const std::string& animationName,
                                                         const eng::Point& screenPoint, float scale) {
    Layer* layer = layerMgr ? layerMgr->getLayerByIndex(1) : nullptr;
    QELAnimation* node =
        animationMgr && layer ? animationMgr->createGuiAnimation(animationName, true) : nullptr;
    // Covers a missing manager or layer as well as an animation that could not be created.
    if (!node) return nullptr;
    animationMgr->playA(node, "work", -1);
    layer->addChild(node);
    node->setPosition(screenPoint);
    node->setScale(scale);
    return new EffAnimationAutoRelease(node, "work");
}

EffAnimationAutoRelease* EffAnimationAutoRelease::watch(QELAnimation* node, const std::string& name) {
    return node ? new EffAnimationAutoRelease(node, name) : nullptr;
}

void EffAnimationAutoRelease::onAnimationEvent(int, const char* name) {
    // The end of another movement of the same animation is ignored.
    if (name && movement == name) finish();
}

void EffAnimationAutoRelease::finish() {
    // The listener is cleared first, so the animation no longer points at an object about to go.
    animation->setAnimationListener(nullptr);
    animation->removeFromParent();
    // The end of a movement is reported from inside the animation's own update: it goes at the end of
    // the frame.
    animation->autorelease();
    animation = nullptr;
    release();
}

void EffAnimationAutoRelease::removeAll() {
    // Works on a copy, because finish() releases the effect and its destructor erases it from
    // live() during the loop.
    const std::vector<EffAnimationAutoRelease*> effects = live();
    for (EffAnimationAutoRelease* effect : effects) effect->finish();
}
