/*
 * Plays one smoke animation and hides its node on the event of the "play" movement, which marks
 * the entry as free.
 */
#include "Game/Honey/EffAniSmoke.h"

#include <cstring>

#include "Animation/FlashAnimationMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"

EffAniSmoke::~EffAniSmoke() {
    if (!animation) return;
    // The node can outlive this entry under its parent, so it must forget its listener.
    animation->setAnimationListener(nullptr);
}

QELAnimation* EffAniSmoke::createAni(int k) {
    key = k;
    animation = animationMgr ? animationMgr->createAnimationA("eff_smoke_honey", false) : nullptr;
    if (animation) {
        animation->setAnimationListener(this);
    }
    return animation;
}

void EffAniSmoke::onAnimationEvent(int, const char* movementName) {
    if (animation && movementName && std::strcmp(movementName, "play") == 0) animation->setVisible(false);
}
