/*
 * Shows the event's cup on the map as an ordinary Model. Its animation idles until a tap switches
 * it to "selected" and opens the reward pack screen.
 */
#include "Game/EventVereDaz/GiftBoxVereDaz.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"

bool GiftBoxVereDaz::init(int type, std::string typeId) {
    Model::init(type, std::move(typeId));
    // Only a cup without an animation gets one, so a second init adds no second node. When
    // createAnimationA gives none, init still succeeds.
    if (!getAnimation() && animationMgr) {
        if (QELAnimation* node = animationMgr->createAnimationA("cup_gift", true)) {
            animationMgr->playA(node, "idle", -1);
            addChild(node);
            setAnimation(node);
        }
    }
    return true;
}

void GiftBoxVereDaz::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    if (getAnimation() && animationMgr) animationMgr->playA(getAnimation(), "selected", -1);
    if (guiMgr && guiMgr->spinRewardVereDaz) guiMgr->spinRewardVereDaz->show();
}

void GiftBoxVereDaz::onAnimationEvent(int, const char*) {
    if (getAnimation() && animationMgr) animationMgr->playA(getAnimation(), "selected", -1);
}
