/*
 * Draws the lobster pool on the map and follows its state, without keeping a state of its own.
 * refresh picks between the construction site and the finished machine, and playOpenBox makes the
 * passage from one to the other, completed by the event of the site's "play" movement. Lobster
 * figures are kept by slot number, counted from 0, and stand at points read from the machine's
 * bones. Those points are therefore needed before addLobster can place a figure properly.
 */
#include "Game/Fishing/LobsterMachine.h"

#include <cstdio>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/Fishing/LobsterPool.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/touch/Touch.h"

namespace {
// Bones are looked up as pos_bone_1 to pos_bone_6; numbers an animation lacks are skipped.
constexpr int kMaxPositions = 6;

void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

QELAnimation* makeAnimation(const std::string& name) {
    return animationMgr ? animationMgr->createAnimationA(name, true) : nullptr;
}

LobsterPool* pool() {
    return FishingObject::share()->getLobsterPool();
}
}  // namespace

LobsterMachine::LobsterMachine(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    // The area matters beyond the map: refresh builds the name of the construction animation from
    // it.
    if (const ConfigMapSprite* sprite = config ? config->getConfigSprite("lobster_machine") : nullptr)
        setArea(sprite->tileSize);
}

LobsterMachine::~LobsterMachine() {
    // The nodes hold plain pointers to this object, so they are cut off before it goes.
    if (animation) {
        animation->setAnimationListener(nullptr);
        animation->setListenerLoaded(nullptr);
    }
    if (construction) construction->setAnimationListener(nullptr);
}

QELAnimation* LobsterMachine::getLobster(int slot) const {
    auto it = lobsters.find(slot);
    return it != lobsters.end() ? it->second : nullptr;
}

// Does nothing when a machine exists, so refresh and playOpenBox can both call it without stacking
// a second one on the first.
void LobsterMachine::makeMachine(bool listen) {
    if (animation) return;
    animation = makeAnimation(getTypeId());
    if (!animation) return;
    if (listen) animation->setAnimationListener(this);
    animation->setListenerLoaded(this);
    addChild(animation);
}

void LobsterMachine::dropConstruction() {
    if (!construction) return;
    // Detached first, so that the site leaving the map cannot report another movement here.
    construction->setAnimationListener(nullptr);
    construction->removeFromParent();
    construction = nullptr;
}

// Points are read once; later calls return at once while the list is filled. It is called from
// several places, including the load event, because bones may not be there yet at the first try.
// pos_bone_1 becomes index 0, and a missing bone moves the later ones down by one.
void LobsterMachine::gatherPositions(QELAnimation* from) {
    if (!from || !positions.empty()) return;
    for (int i = 1; i <= kMaxPositions; ++i) {
        const std::string name = "pos_bone_" + std::to_string(i);
        qel::Bone* bone = from->getBone(name);
        if (!bone) continue;
        positions.push_back(bone->getCenterPointData());
        from->setBoneVisible(name, false);
    }
}

// States 3 and 4 draw the site, state 2 the machine; in state 1 the drawing is left as it is.
void LobsterMachine::refresh() {
    const int state = pool()->getState();
    if (state == 3 || state == 4) {
        if (animation) animation->setVisible(false);
        // Every call makes a new site, so the old one has to go first or both would stand on the
        // map.
        dropConstruction();
        const int w = static_cast<int>(getArea().width);
        const int h = static_cast<int>(getArea().height);
        char name[64];
        // An area of 4 by 4 gives "foundation4x4" while building and "foundation4x4finish" when
        // the time is over.
        std::snprintf(name, sizeof name, state == 3 ? "%s%d%s%d" : "%s%d%s%dfinish", "foundation", w, "x", h);
        construction = makeAnimation(name);
        if (construction) {
            play(construction, "idle");
            addChild(construction);
            construction->setAnimationListener(this);
        }
    } else if (state == 2) {
        makeMachine(true);
        if (animation) {
            animation->setVisible(true);
            play(animation, "idle");
        }
        dropConstruction();
    }
    gatherPositions(animation);
}

// Needs a site that has a "play" movement, otherwise nothing happens. The machine is created
// beside the site, fully transparent, and fades in after 0.2 seconds over half a second while the
// site still plays.
void LobsterMachine::playOpenBox() {
    if (!construction || !construction->hasMovement("play")) return;
    play(construction, "play");
    if (effMgr) effMgr->addEffBuildFinish(getPosition());
    makeMachine(true);
    if (animation) {
        animation->setVisible(true);
        play(animation, "idle");
        animation->setOpacity(0);
        animation->runAction(
            eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeTo::create(0.5f, 255)));
    }
    gatherPositions(animation);
}

void LobsterMachine::onAnimationEvent(int, const char* movementName) {
    const std::string movement = movementName ? movementName : "";
    if (movement == "play" && construction) {
        // The opening has ended: the site is removed and refresh settles the machine by the pool's
        // state, which must already be 2 for it to go idle.
        dropConstruction();
        refresh();
    } else if (movement == "selected" && animation) {
        // Figures stay after a harvest, so the machine returns to "loop" once it has held a
        // lobster, until clean empties the map.
        play(animation, lobsters.empty() ? "idle" : "loop");
    }
}

void LobsterMachine::addEventCompleteLoadAni(QELAnimation* node) {
    gatherPositions(node);
}

void LobsterMachine::addLobster(int slot) {
    // The lookup creates an empty entry for a new slot. If no figure can be made it is erased
    // again, because the loops over lobsters use each pointer without a check.
    QELAnimation*& figure = lobsters[slot];
    if (!figure) {
        figure = makeAnimation("lobster");
        if (!figure) {
            lobsters.erase(slot);
            return;
        }
        addChild(figure);
    }
    play(figure, "idle1");
    figure->setPosition(slot >= 0 && static_cast<size_t>(slot) < positions.size() ? positions[slot]
                                                                                  : eng::Point(0, 0));
    // Slot 0 gets order 6 and slot 5 gets order 1, so lower slots stand in front where figures
    // overlap.
    for (const auto& [index, node] : lobsters) node->setZOrder(6 - index);
    play(animation, "loop");
}

void LobsterMachine::doWaitHarvest(int slot) {
    play(getLobster(slot), "full_idle_1");
}

// The figure is kept for the next lobster in the slot, which addLobster puts back to "idle1". Its
// own position is relative to the machine, so the machine's is added.
eng::Point LobsterMachine::harvest(int slot) {
    QELAnimation* figure = getLobster(slot);
    if (!figure) return eng::Point(0, 0);
    play(figure, "harvest");
    const eng::Point at = getPosition() + figure->getPosition();
    if (effMgr) effMgr->playCollectEffect(at);
    return at;
}

int LobsterMachine::getIndexLobsterWhenTouch(eng::Touch* touch) {
    if (!touch) return -1;
    const eng::Point at = convertToNodeSpace(touch->getLocation());
    // The map runs from the lowest slot up, so of two overlapping ready lobsters the one in front
    // is taken.
    for (const auto& [slot, figure] : lobsters)
        if (figure->isVisible() && figure->isTouch(at) && pool()->canHarvest(slot)) return slot;
    return -1;
}

bool LobsterMachine::isTouched(eng::Touch* touch) {
    if (Model::isTouched(touch)) return true;
    // The site is tested only while no machine node exists.
    return isTouchOn(animation ? animation : construction, touch);
}

void LobsterMachine::doSelected(eng::Touch* touch) {
    if (animation) {
        // A tap can come while the machine is still fading in after playOpenBox; it is then shown
        // at full opacity.
        if (animation->getOpacity() != 255) animation->setOpacity(255);
        play(animation, "selected");
    }
    Model::doSelected(touch);
    FishingObject::share()->doSelectedLobsterMachine(touch);
}

void LobsterMachine::onCreatWhenBuy() {
    // The old node has to be dropped and the pointer cleared, since makeMachine does nothing while
    // animation is set.
    if (animation) {
        animation->setAnimationListener(nullptr);
        animation->setListenerLoaded(nullptr);
        animation->removeFromParent();
        animation = nullptr;
    }
    makeMachine(false);
    play(animation, "idle");
    gatherPositions(animation);
}

void LobsterMachine::clean() {
    // The figures leave the map node before their pointers are forgotten, as nothing else here
    // could remove them later.
    for (const auto& entry : lobsters) entry.second->removeFromParent();
    lobsters.clear();
    // A pooled machine must not stand turned on the next farm: the base undoes the rotation.
    Model::clean();
}
