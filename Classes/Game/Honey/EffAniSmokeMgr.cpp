/*
 * Hands out smoke puffs from a pool that grows only when no hidden node is left to reuse, and
 * plays them at a point under the given parent.
 */
#include "Game/Honey/EffAniSmokeMgr.h"

#include "Animation/FlashAnimationMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"

EffAniSmoke* EffAniSmokeMgr::createEff(eng::Node* parent) {
    if (!parent) return nullptr;
    for (auto& [key, entry] : pool) {
        QELAnimation* node = entry->getAnimation();
        if (!node || node->isVisible()) continue;
        if (node->getParent() != parent) {
            // Without cleanup, since the node is used again under the new parent.
            if (node->getParent()) node->removeFromParentAndCleanup(false);
            parent->addChild(node);
        }
        return entry.get();
    }
    auto entry = std::make_unique<EffAniSmoke>();
    QELAnimation* node = entry->createAni(nextKey);
    if (!node) return nullptr;
    EffAniSmoke* made = entry.get();
    pool.emplace(nextKey, std::move(entry));
    ++nextKey;
    parent->addChild(node);
    return made;
}

EffAniSmoke* EffAniSmokeMgr::playEffSmoke(eng::Node* parent, const eng::Point& point) {
    EffAniSmoke* entry = createEff(parent);
    if (!entry) return nullptr;
    QELAnimation* node = entry->getAnimation();
    node->setPosition(point);
    // Shown at once, because a hidden node counts as free and the next createEff would hand it out
    // again.
    node->setVisible(true);
    if (animationMgr) animationMgr->playA(node, "play", -1);
    return entry;
}
