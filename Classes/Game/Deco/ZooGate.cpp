/*
 * Shows the zoo event's unlock state as either a still picture or a building site animation. The
 * state lives in the shared AnimalManager, so refresh has to run after it changes; updateTime does
 * this itself when the build time is over. The opening runs from playOpenBox through a one-second
 * fade to doUnlockAnimal, which tells the event that the unlock is finished.
 */
#include "Game/Deco/ZooGate.h"

#include <cstdio>

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/Deco/BuildingMarks.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

namespace {
constexpr const char* kRuined = "game/ruined_gate.png";
constexpr const char* kOpen = "game/gate.png";

// Outside the home market the event does not run: the gate only says it is coming.
bool comingSoon(Model* gate) {
    if (ConfigBuild::checkFeaturesOpen()) return false;
    BuildingMarks::floatText(gate,
                             CCLocalizedString("text_tuan_loc_coming_soon", "text_tuan_loc_coming_soon"));
    return true;
}
}  // namespace

ZooGate::ZooGate(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    putPicture(kRuined);
}

ZooGate::~ZooGate() = default;

// Gives "foundation2x2" for the site under construction and "foundation2x2finish" for the built
// one.
std::string ZooGate::foundationName(bool finished) const {
    char name[64];
    std::snprintf(name, sizeof name, finished ? "%s%d%s%dfinish" : "%s%d%s%d", "foundation", 2, "x", 2);
    return name;
}

void ZooGate::putPicture(const char* frameName) {
    setImageAnchor(eng::Point(0.5f, 0.5f));
    setImage(frameName);
    if (image) image->setVisible(true);
}

// Both site and picture are hidden first, so the branch taken shows just its own one and a state
// without a branch shows neither.
void ZooGate::refresh() {
    if (aniFoundation) aniFoundation->setVisible(false);
    if (image) image->setVisible(false);
    const StateUnlockModel state = AnimalManager::share()->getUnlockState();
    switch (state) {
        case ZooState::kLocked:
            putPicture(kRuined);
            break;
        case ZooState::kUnlocking:
        case ZooState::kUnlocked:
            // The old site goes before the pointer is overwritten, as moving from unlocking to
            // unlocked needs a different animation.
            dropFoundation();
            aniFoundation = animationMgr ? animationMgr->createAnimationA(
                                               foundationName(state == ZooState::kUnlocked), true)
                                         : nullptr;
            if (!aniFoundation) break;
            aniFoundation->setAnchorPoint(eng::Point(0.5f, 0.5f));
            addChild(aniFoundation, 1);
            standOnTiles(aniFoundation);
            animationMgr->playA(aniFoundation, "idle", -1);
            if (state == ZooState::kUnlocked) aniFoundation->setAnimationListener(this);
            break;
        case ZooState::kOpen:
            putPicture(kOpen);
            break;
        default:
            break;
    }
}

void ZooGate::updateTime(float dt) {
    Model::updateTime(dt);
    AnimalManager* zoo = AnimalManager::share();
    if (zoo->getUnlockState() != ZooState::kUnlocking) return;
    // The sum is made in 64 bits. A start of 1000 is over at 1000 + kUnlockSeconds, that second
    // included; the new state then makes the check above return on later ticks.
    if (GameClock::now() < static_cast<long long>(zoo->getStartUnlockTime()) + AnimalManager::kUnlockSeconds)
        return;
    zoo->setUnlockState(ZooState::kUnlocked);
    refresh();
}

void ZooGate::doSelected(eng::Touch*) {
    // Done before the market check, so a tap dismisses the arrow even where the event does not
    // run.
    hideArrow();
    if (comingSoon(this)) return;
    AnimalManager::share()->openZooGateGUI();
}

void ZooGate::playOpenBox() {
    if (!aniFoundation || !aniFoundation->hasMovement("play") || !animationMgr) return;
    animationMgr->playA(aniFoundation, "play", -1);
    putPicture(kOpen);
    // With no picture there is nothing to fade in, so the unlock is reported at once instead of
    // never.
    if (!image) {
        doUnlockAnimal();
        return;
    }
    image->setScale(0.5f);
    image->setVisible(true);
    // The zero-length fade makes the open gate transparent before it grows from half to full size.
    // The callback holds a bare pointer to the gate, so the action must not outlive it.
    image->runAction(eng::Sequence::create(
        {eng::FadeTo::create(0, 0),
         eng::Spawn::create({eng::FadeTo::create(1.0f, 255), eng::ScaleTo::create(1.0f, 1.0f)}),
         eng::CallFunc::create([this] { doUnlockAnimal(); })}));
}

void ZooGate::doUnlockAnimal() {
    AnimalManager* zoo = AnimalManager::share();
    zoo->setIsDealing(true);
    zoo->sendFinishUnlockAnimal();
}

// The arrow needs a high enough level, a zoo still locked and no stored kShowedKey, the same key
// hideArrow passes on. The view is centred on the gate first so that the arrow is seen.
void ZooGate::showArrowFirstTime() {
    if (!dataMgr || dataMgr->getMyInfo()->getLevel() < AnimalManager::kUnlockLevel) return;
    if (BuildingMarks::isStored(kShowedKey) || AnimalManager::share()->getUnlockState() != ZooState::kLocked)
        return;
    GameWorld* world = GameWorld::current();
    if (world && world->getMapLayer()) world->getMapLayer()->moveViewPointToCenter(getPosition());
    BuildingMarks::showArrow(this);
}

void ZooGate::hideArrow() {
    BuildingMarks::dismissArrow(kShowedKey);
}
