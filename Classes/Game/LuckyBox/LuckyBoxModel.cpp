/*
 * Plays the lucky box's animation on the map and takes taps on it. The ready flag is set by
 * refresh and dropped by openBox and closeBox, so a tap counts only while the box is idle.
 */
#include "Game/LuckyBox/LuckyBoxModel.h"

#include <utility>

#include "Animation/FlashAnimationMgr.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Libs/QELAnimation/QELAnimation.h"

bool LuckyBoxModel::init(int type, std::string typeId) {
    Model::init(type, std::move(typeId));
    QELAnimation* box = animationMgr ? animationMgr->createAnimationA("lucky_box", false) : nullptr;
    if (!box) return false;
    box->setAnimationListener(this);
    // play reads the animation back through getAnimation, so it has to be set first.
    setAnimation(box);
    play("play");
    addChild(box);
    ready = false;
    return true;
}

void LuckyBoxModel::play(const char* movement) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), movement, -1);
}

void LuckyBoxModel::refresh() {
    play("play");
    if (getAnimation()) getAnimation()->setVisible(true);
    setVisible(true);
    ready = true;
}

void LuckyBoxModel::openBox() {
    ready = false;
    play("open");
}

void LuckyBoxModel::closeBox() {
    ready = false;
    play("close");
}

void LuckyBoxModel::doSelected(eng::Touch*) {
    if (ready) LuckyBoxObject::share()->doOpenBoxLucky();
}

// The box disappears only on an event of its close movement, so closeBox leaves it visible until
// then.
void LuckyBoxModel::onAnimationEvent(int, const char* movementName) {
    if (movementName && std::string(movementName) == "close") setVisible(false);
}
