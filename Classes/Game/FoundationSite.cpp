/*
 * Cuts the animation's link back to its building, before removal from the parent can free the
 * animation.
 */
#include "Game/FoundationSite.h"

#include "Libs/QELAnimation/QELAnimation.h"

FoundationSite::~FoundationSite() {
    if (aniFoundation) aniFoundation->setAnimationListener(nullptr);
}

void FoundationSite::dropFoundation() {
    if (!aniFoundation) return;
    aniFoundation->setAnimationListener(nullptr);
    aniFoundation->removeFromParent();
    aniFoundation = nullptr;
}
