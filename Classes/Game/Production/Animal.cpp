/*
 * Runs one coop animal through wandering, feeding, producing and harvesting. idle and move call
 * each other through timed actions on holder, a child node whose position is the animal's offset
 * from its coop; updateTime adds that offset to the coop's position to place the animal itself.
 * aniState picks the animation and also gates the actions: feeding needs the hungry state,
 * harvesting the ready one. Feeding signs a contract and harvesting drops it, while updateTime
 * watches for the moment the product can be taken.
 */
#include "Game/Production/Animal.h"

#include <cmath>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Game.h"
#include "Game/CLayerPinchZoom.h"
#include "Game/Context/ContextCoop.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/Production/Contract.h"
#include "Game/Production/Coop.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace {
const eng::Color3B kFitsCoop(255, 255, 255);
const eng::Color3B kWrongSpot(89, 0, 0);

MapLayer* mapLayer() {
    // Null while there is no current world, so callers must check the result.
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}
}  // namespace

Animal::~Animal() {
    // Animals are dropped with their coop's farm: the miss-item dialog must not answer one that is gone.
    GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr;
    // The dialog is shared: it is touched only while this animal is its listener, so a question
    // asked by another object stays open.
    if (dialog && dialog->getListener() == static_cast<EventMissItemListener*>(this)) {
        dialog->setEventMissItemListener(nullptr);
        // At exit the scene, and the dialog's nodes with it, went before the farm.
        if (eng::Director::getInstance()->getRunningScene()) dialog->hide();
    }
}

bool Animal::init(int type, std::string animalId) {
    coop = nullptr;
    NPCAction::init(type, std::move(animalId));
    setSnapToTile(false);
    // Without a config record or an animation, init fails and the animal must not be used. On
    // success the idle animation plays, but wandering starts only with the first call of idle.
    record = config ? config->getConfigAnimal(getTypeId()) : nullptr;
    if (!record) return false;
    setTapSound(record->soundTap);
    QELAnimation* node =
        animationMgr ? animationMgr->createAnimationById(record->groupAnimation, true) : nullptr;
    if (!node) return false;
    node->setAnimationListener(this);
    addChild(node);
    setAnimation(node);
    animationMgr->playAnimationById(node, "idle_animation", 0);
    holder = eng::Node::create();
    holder->setPosition(eng::Point(0, 0));
    addChild(holder);
    aniState = ANIMAL_IDLE;
    setAutoId(kNoAutoId);
    return true;
}

// --- Wandering ---

void Animal::idle() {
    setState(1);
    setAniState(ANIMAL_IDLE);
    if (!holder || !record) return;
    // One loop at a time: a second call restarts the timer instead of running two walks side by side.
    holder->stopActionByTag(kTagIdle);
    // Stopping a walk also drops its finishMove callback; the animal waits at the offset it has
    // reached.
    holder->stopActionByTag(kTagMove);
    const float low = static_cast<float>(record->idleMinMS);
    const float high = static_cast<float>(record->idleMaxMS);
    // The table values reach the delay without conversion: with 2 and 6 and a fraction of 0.5, the
    // wait is 0.5 * 4 + 2 = 4.
    const float seconds = Coop::randomFraction() * (high - low) + low;
    eng::Action* wait = eng::Sequence::create(eng::DelayTime::create(seconds),
                                              eng::CallFunc::create(this, &Animal::finishIdle));
    wait->setTag(kTagIdle);
    holder->runAction(wait);
}

void Animal::finishIdle() {
    move();
}

void Animal::move() {
    if (!holder) return;
    const eng::Point from = holder->getPosition();
    // Without a coop the target is the current place, so the distance is 0 and the animal only
    // goes through another wait.
    const eng::Point target = coop ? coop->getRandomValidPos(from) : from;
    const float distance = from.distance(target);
    const float ratio = ScreenUtils::share()->textureRatio();
    // A distance of 100 at speed 50 and texture ratio 2 takes 100 / 50 / 2 = 1 second.
    const float duration =
        record && record->movementSpeed > 0 && ratio > 0 ? distance / record->movementSpeed / ratio : 0.0f;
    // A table without a speed leaves the animal where it is rather than walking forever.
    if (distance == 0 || !(duration > 0) || !std::isfinite(duration)) {
        // Leads to a new wait, not straight to another move, so repeated failures to walk are
        // spaced by the idle delay.
        finishMove();
        return;
    }
    setIsMoving(true);
    setAniState(ANIMAL_MOVING);
    eng::Action* walk = eng::Sequence::create(eng::MoveTo::create(duration, target),
                                              eng::CallFunc::create(this, &Animal::finishMove));
    walk->setTag(kTagMove);
    holder->runAction(walk);
    // The flip depends on x alone: it is set when the target lies at a greater x than the start.
    if (QELAnimation* node = getAnimation()) node->setFlipY(target.x > from.x);
}

void Animal::finishMove() {
    setState(1);
    idle();
}

void Animal::hungry() {
    setAniState(ANIMAL_HUNGRY);
}

void Animal::ready() {
    if (holder) {
        // A wait or walk left running would end in move or finishMove and take the animal out of
        // the ready state.
        holder->stopActionByTag(kTagIdle);
        holder->stopActionByTag(kTagMove);
    }
    setState(2);
    setAniState(ANIMAL_READY);
}

void Animal::panic() {
    // aniState stays as it was, so the next updateAnimation replaces the panic movement.
    if (animationMgr) animationMgr->playRandomLoopById(getAnimation(), "panic_animation");
}

void Animal::setAniState(AnimalState value) {
    aniState = value;
    // Runs even when the value is unchanged, which restarts the animation. Code that must not
    // disturb the current movement writes aniState directly, as doHarvest does.
    updateAnimation();
}

void Animal::updateAnimation() {
    QELAnimation* node = getAnimation();
    if (!node || !animationMgr) return;
    switch (aniState) {
        case ANIMAL_IDLE:
            animationMgr->playAnimationById(node, "idle_animation", 0);
            break;
        case ANIMAL_MOVING:
            animationMgr->playAnimationById(node, "move_animation", -1);
            break;
        case ANIMAL_HUNGRY:
            animationMgr->playRandomLoopById(node, "hungry_animation");
            break;
        case ANIMAL_READY:
            animationMgr->playRandomLoopById(node, "ready_animation");
            break;
    }
}

void Animal::onAnimationEvent(int, const char*) {
    QELAnimation* node = getAnimation();
    if (!animationMgr || !node) return;
    // Idle and hungry need a restart when their movement ends; an end reported while moving or
    // ready is ignored.
    if (aniState == ANIMAL_IDLE) {
        animationMgr->playAnimationById(node, "idle_animation", 0);
    } else if (aniState == ANIMAL_HUNGRY) {
        // The loop starts at a random offset and plays up to it at once, so a short movement may end
        // again inside this call: that end is noted, not followed, and the movement restarts from its
        // beginning instead of recursing or stopping on its last frame.
        if (replayingHungry) {
            hungryEndedAgain = true;
            return;
        }
        replayingHungry = true;
        hungry();
        replayingHungry = false;
        if (hungryEndedAgain) {
            hungryEndedAgain = false;
            animationMgr->playAnimationById(node, "hungry_animation", -1);
        }
    }
}

// --- Per frame ---

void Animal::updateTime(float) {
    if (isMoving()) updateVertexZ();
    updatePositionWithHabitat();
    // ready sets state 2, and it outlasts the harvest until feeding calls idle. Until then the
    // harvest check is skipped.
    if (getState() == 2) return;
    if (canHarvest() && aniState != ANIMAL_READY) ready();
}

void Animal::updateVertexZ() {
    // The cast cuts the fraction: a map depth of 900012.7 becomes z order 12.
    if (MapLayer* map = mapLayer()) setZOrder(static_cast<int>(map->getZOrder(getPosition()) - 900000.0));
}

void Animal::setCoop(Coop* value) {
    // A plain pointer, not owned here. With null, updatePositionWithHabitat leaves the animal
    // where it is.
    coop = value;
    if (QELAnimation* node = getAnimation()) node->setFlipY(Coop::randomFraction() > 0.5f);
}

void Animal::setPositionInHabitat(const eng::Point& offset) {
    // The offset goes to holder as well as into the position; otherwise the next
    // updatePositionWithHabitat would put the animal back at its old offset.
    if (holder) holder->setPosition(offset);
    setPosition((coop ? coop->getPosition() : eng::Point()) + offset);
    updateVertexZ();
}

void Animal::updatePositionWithHabitat() {
    if (coop && holder) setPosition(coop->getPosition() + holder->getPosition());
}

bool Animal::containPoint(const eng::Point& point) const {
    QELAnimation* node = getAnimation();
    // The point is made relative to the animal's position before the animation tests it; without
    // an animation nothing is hit.
    return node && node->isTouch(point - getPosition());
}

int Animal::getRunTime() {
    Contract* contract = getContract();
    if (!contract) return 0;
    // Clock time since the contract began, narrowed to int; an animal without a contract reports
    // 0.
    return sat::toInt(GameClock::now() - contract->getStartTime());
}

// --- Harvest and feeding ---

int Animal::doHarvest(bool showFull) {
    // Returns 0 and changes nothing unless the animal is ready and the harvest is allowed. harvest
    // and harvestAuto differ only in the showFull they pass.
    if (aniState != ANIMAL_READY || !canDoActionHarvest(showFull)) return 0;
    CSound::shared()->playEffectById("ani_harvest_animal_produce", false);
    const int count = addProduct();
    addEffAddProduct();
    // Dropped after the product was added; getRunTime gives 0 until another contract is set.
    setContract(nullptr);
    // Straight to hungry without its loop: the harvest movement plays first, and its end starts the loop.
    aniState = ANIMAL_HUNGRY;
    if (animationMgr) animationMgr->playAnimationById(getAnimation(), "harvest_animation", 0);
    if (game) game->actionBatches.addHarvestAnimal(getAutoId(), getTypeId());
    return count;
}

void Animal::harvest() {
    doHarvest(true);
}

int Animal::harvestAuto() {
    return doHarvest(false);
}

bool Animal::doFeed(char paid, bool offerBuy) {
    // All checks come before the first change, so a false result means no food was spent and no
    // contract signed.
    if (aniState != ANIMAL_HUNGRY || !config || !dataMgr) return false;
    const std::string food = config->getTyeFoodByIdPet(getTypeId());
    ContextCoop* window = guiMgr ? guiMgr->contextCoop : nullptr;
    if (dataMgr->getInventory()->getNumWare(food) < 1) {
        // autoFeed passes false for offerBuy and so never opens the dialog. When it does open,
        // this animal becomes its listener and onDoMissItemListener tries the feeding again.
        if (offerBuy && window && window->hasBuyOffer() && guiMgr->infoItemMiss) {
            guiMgr->infoItemMiss->initWithItem(food, 1);
            guiMgr->infoItemMiss->setEventMissItemListener(this);
        }
        return false;
    }
    // The server has not confirmed a bought animal yet: it cannot be named in a request.
    if (!hadAutoId()) return false;
    CSound::shared()->playEffectById("ani_feed", false);
    signContract();
    dataMgr->addItemInventory(food, -1, true);
    if (game) game->actionBatches.addFeedAnimal(getAutoId(), paid != 0);
    // Besides starting the wandering, this sets the state back to 1, which lets updateTime look
    // for the next harvest.
    idle();
    addEffUseItem(food);
    // After one successful feeding, an animal that finds no food fails quietly, until the offer is
    // switched on again.
    if (window) window->setBuyOffer(false);
    return true;
}

void Animal::feed(char paid) {
    doFeed(paid, true);
}

bool Animal::autoFeed() {
    return doFeed(0, false);
}

void Animal::onDoMissItemListener(std::map<std::string, int>) {
    // The 1 marks the feeding as paid in the batch. It must come before doSendMsgAction so that
    // the new entry is part of what is sent.
    feed(1);
    if (game) game->doSendMsgAction();
}

// --- Placing a bought animal ---

void Animal::onMovingModel(eng::Touch* touch) {
    MapLayer* map = mapLayer();
    GameWorld* world = GameWorld::current();
    if (!touch || !map || !world) return;
    eng::Director* director = eng::Director::getInstance();
    const eng::Point screen =
        director->convertToGL(touch->getLocationInView()) - director->getVisibleOrigin();
    // The same screen point is converted twice: to a tile for finding the model below, and to a
    // map location for drawing the animal under the finger.
    const eng::Point tile = map->screenToLogic(screen);
    setPosLogic(tile);
    setPosition(map->screenToLocation(screen));
    Model* owner = world->getModelByPosLogic(tile, false);
    // An empty tile, another kind of building or a coop for a different animal counts as a wrong
    // spot. Only the tint changes here; nothing is placed or bought.
    const bool fits = owner && owner->getKind() == ModelKind::Coop && config &&
                      config->getTypeAnimalByCoop(owner->getTypeId()) == getTypeId();
    setColorModel(fits ? kFitsCoop : kWrongSpot);
}
