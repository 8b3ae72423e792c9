/*
 * Draws the dock with two child nodes, a still picture and a repair animation, choosing between
 * them by the state that the shared fishing object reports. refresh switches at once, while
 * doBuiltFinish plays the closing movement as the picture fades in, and the end of that movement
 * calls refresh. Either node may be missing, so each use is guarded.
 */
#include "Game/Fishing/FishingHouseModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/Deco/BuildingMarks.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/DataMgr.h"
#include "Utility/UserInfo.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"

namespace {
const eng::Point kDockAnchor(0.38f, 0.6f);
constexpr const char* kRuined = "game/dock_fishing_1.png";
constexpr const char* kBuilt = "game/dock_fishing_2.png";

void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}
}  // namespace

FishingHouseModel::FishingHouseModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    dock = ZSprite::create(kBuilt);
    if (dock) {
        dock->setAnchorPoint(kDockAnchor);
        addChild(dock);
        // Both nodes start hidden, so neither is seen until refresh or doBuiltFinish shows it.
        dock->setVisible(false);
    }
    repair = animationMgr ? animationMgr->createAnimationA("foundation_dock_boat", true) : nullptr;
    if (repair) {
        repair->setAnimationListener(this);
        addChild(repair);
        repair->setVisible(false);
        play(repair, "idle1");
    }
}

FishingHouseModel::~FishingHouseModel() {
    // Something else may still hold the node, and its next event must not reach a destroyed
    // listener.
    if (repair) repair->setAnimationListener(nullptr);
}

void FishingHouseModel::showDock(const char* texture) {
    if (!dock) return;
    dock->replaceTexure(texture);
    // The anchor is set again after the swap, so both pictures sit on the same relative point.
    dock->setAnchorPoint(kDockAnchor);
    dock->setVisible(true);
}

void FishingHouseModel::refresh() {
    // Both nodes are hidden first, so a state without a case below shows neither.
    if (repair) repair->setVisible(false);
    if (dock) dock->setVisible(false);
    switch (FishingObject::share()->getStateDockFishing()) {
        case 1:
            showDock(kRuined);
            break;
        case 3:
            showDock(kBuilt);
            break;
        case 2:
        case 4:
            if (repair) {
                repair->setVisible(true);
                // State 2 plays "idle1" and state 4 plays "idle2".
                play(repair, FishingObject::share()->getStateDockFishing() == 2 ? "idle1" : "idle2");
            }
            break;
        default:
            break;
    }
}

void FishingHouseModel::doBuiltFinish() {
    if (repair) {
        repair->setVisible(true);
        play(repair, "idle3");
    }
    if (effMgr) effMgr->addEffBuildFinish(getPosition());
    if (!dock) return;
    dock->setVisible(true);
    // The picture starts fully transparent, waits 0.2 seconds and fades in over 0.5, so it is
    // complete 0.7 seconds after the call.
    dock->setOpacity(0);
    dock->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeTo::create(0.5f, 255)));
}

void FishingHouseModel::onAnimationEvent(int, const char* movementName) {
    // Only the closing movement counts; reacting to "idle1" or "idle2" would hide a repair that is
    // still going on. The null test must precede the std::string, which cannot be built from null.
    if (!repair || !movementName || std::string(movementName) != "idle3") return;
    repair->setVisible(false);
    refresh();
}

bool FishingHouseModel::visibleArrowFirst() {
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    if (level < FishingConfig::share()->getLevelUnlock() || BuildingMarks::isStored(kShowedKey) ||
        FishingObject::share()->getStateDockFishing() != 1)
        return false;
    GUITutorial* tutorial = guiMgr ? guiMgr->tutorial : nullptr;
    Image* arrow = tutorial ? tutorial->getArrow() : nullptr;
    if (!arrow) return false;
    // The arrow lives on the map layer, over the dock.
    arrow->setPos(getPositionX(), getPositionY() + arrow->getHeight() / 2);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
    return true;
}

void FishingHouseModel::invisibleArrowFirst() {
    // This is the key that visibleArrowFirst looks for, so a dock once tapped gets no pointer
    // again.
    BuildingMarks::dismissArrow(kShowedKey);
}

void FishingHouseModel::doSelected(eng::Touch* touch) {
    if (dock && dock->getOpacity() != 255) dock->setOpacity(255);
    invisibleArrowFirst();
    Model::doSelected(touch);
    FishingObject::share()->doSelectedFishingHouse(touch);
}
