/*
 * Shows the idling money pig and, on a tap, plays its second movement and opens the gift screen.
 * The screen opens even when the animation could not be created, and no farm or level is checked
 * here.
 */
#include "Game/Deco/PigMoneyModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/Payment/PayRubiObject.h"
#include "Libs/QELAnimation/QELAnimation.h"

PigMoneyModel::PigMoneyModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA("pig_money", false) : nullptr;
    if (!node) return;
    addChild(node);
    setAnimation(node);
    standOnTiles(node);
    animationMgr->playA(node, "idle1", -1);
}

void PigMoneyModel::doSelected(eng::Touch*) {
    // No tap sound: the pig's own movement answers.
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "idle2", -1);
    PayRubiObject::share()->doOpenGui();
}
