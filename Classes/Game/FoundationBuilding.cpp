#include "Game/FoundationBuilding.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/DataUtility.h"

namespace {
long long now() {
    return game ? game->getCurrentTime() : 0;
}
}  // namespace

int FoundationBuilding::stageSince(long long since) const {
    if (since < 0) return kStageUnbuilt;
    if (since == 0) return kStageBuilt;
    return since + buildDuration < now() ? kStageTimeOver : kStageBuilding;
}

void FoundationBuilding::updateTime(float) {
    if (state != kStageBuilding || buildSince + buildDuration >= now()) return;
    state = kStageTimeOver;
    refresh();
}

void FoundationBuilding::refresh() {
    hideStill();
    switch (state) {
        case kStageUnbuilt:
        case kStageBuilt:
            showStill(state);
            break;
        case kStageBuilding:
            makeFoundation(false);
            playFoundation("idle1");
            break;
        case kStageTimeOver:
            makeFoundation(true);
            playFoundation("idle2");
            break;
        default:
            break;
    }
}

void FoundationBuilding::hideStill() {
    if (image) image->setVisible(false);
}

void FoundationBuilding::setPicture(const char* frame, const eng::Point& anchor) {
    setImageAnchor(anchor);
    setImage(frame);
}

void FoundationBuilding::showPicture(const char* frame, bool built) {
    setPicture(frame, built ? eng::Point(0.485f, 0.879f) : eng::Point(0.392f, 0.66f));
    removeFoundation();
}

void FoundationBuilding::makeFoundation(bool listen) {
    if (!foundation && animationMgr) {
        foundation = animationMgr->createAnimationA("foundation_" + getTypeId(), true);
        if (foundation) addChild(foundation);
    }
    if (foundation && listen) foundation->setAnimationListener(this);
}

void FoundationBuilding::removeFoundation() {
    if (!foundation) return;
    foundation->removeFromParent();
    foundation = nullptr;
}

void FoundationBuilding::playFoundation(const char* movement) {
    if (foundation && animationMgr) animationMgr->playA(foundation, movement, -1);
}

bool FoundationBuilding::isTouchOnFoundation(eng::Touch* touch) const {
    if (!foundation || !foundation->isVisible() || !isVisible()) return false;
    return isTouchOn(foundation, touch);
}

eng::Point FoundationBuilding::screenPosition() const {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    return map ? map->locationToScreen(getPosition()) : getPosition();
}

void FoundationBuilding::showArrowFirst() const {
    if (DataUtility::sharedUserDefault()->getBoolForKey(arrowKey)) return;
    Image* arrow = guiMgr && guiMgr->tutorial ? guiMgr->tutorial->getArrow() : nullptr;
    if (!arrow) return;
    const eng::Point at = screenPosition();
    arrow->setPos(at.x, at.y);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
}

void FoundationBuilding::invisibleArrowFirst() {
    DataUtility* store = DataUtility::sharedUserDefault();
    if (store->getBoolForKey(arrowKey)) return;
    store->setBoolForKey(arrowKey, true);
    store->flush();
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->invisibleArrow();
}
