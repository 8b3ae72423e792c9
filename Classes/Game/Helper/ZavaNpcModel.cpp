/*
 * Moves the helper's figure between its home, item and sleep tiles and runs the quote bubble above
 * it. The play methods set stateZava and, for a walk, a path; getArmatureName turns that state
 * into a clip and a speed, and doneMoveToDes picks the next step on arrival. updateMotion handles
 * the time between walks: fresh idle clips, the blinking bubble and the waking. What is hired,
 * requested or bought is asked of ZavaNpcObject.
 */
#include "Game/Helper/ZavaNpcModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/Helper/ZavaNpcObject.h"
#include "Game/MapLayer.h"
#include "Gui/ZSprite.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Utility.h"

namespace {

constexpr int kWalking = 1;

MapLayer* mapOfWorld() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

ZavaNpcObject* service() {
    return ZavaNpcObject::share();
}

}  // namespace

ZavaNpcModel::ZavaNpcModel() {
    setVelocity(kRunSpeed);
    setMovingState(kIdle);
    setNpcTouchable(true);
    quote = ZSprite::create("guiOrderNPC/imgQuoteNpc.png");
    if (quote) {
        quote->setVisible(false);
        addChild(quote, 1);
    }
}

ZavaNpcModel::~ZavaNpcModel() = default;

void ZavaNpcModel::initPos() {
    QELAnimation* body = getAnimation();
    // The bone serves only as a marker: it is hidden, and its centre gives the height for the
    // bubble. Without it topBone keeps the value it had.
    if (qel::Bone* top = body ? body->getBone("bone_top") : nullptr) {
        top->setVisible(false);
        topBone = top->getCenterPointData();
    }
    if (quote) quote->setPosition(0.3f * quote->getContentSize().width, 1.2f * topBone.y);
}

void ZavaNpcModel::setFlip(bool flip) {
    if (QELAnimation* body = getAnimation()) body->setFlipY(flip);
}

// Stops the figure's own actions and those of its animation, which run on separate nodes.
void ZavaNpcModel::stopMoving() {
    stopAllActions();
    if (QELAnimation* body = getAnimation()) body->stopAllActions();
}

void ZavaNpcModel::standAt(const eng::Point& tile) {
    setMovingState(kIdle);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
    setVisible(true);
}

// updateMotion calls this again after each kIdleSeconds in the idle state, so the clip changes now
// and then.
void ZavaNpcModel::playIdleZava() {
    const int n = utility ? utility->randomBetween(1, 3) : 1;
    if (QELAnimation* body = getAnimation()) body->stopAllActions();
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "Idle" + std::to_string(n), -1);
    standAt(homeTile());
    stateZava = ZAVA_IDLE;
    setFlip(false);
}

void ZavaNpcModel::playSleep() {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "Sleep", -1);
    standAt(sleepTile());
    stateZava = ZAVA_SLEEP;
    setFlip(false);
}

// The walk to the sleep tile is not started here; onAnimationEvent starts it when an event of the
// "Happy" clip comes in.
void ZavaNpcModel::playHappy() {
    setVisible(true);
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "Happy", 0);
    standAt(homeTile());
    stateZava = ZAVA_SLEEP;
    setFlip(false);
}

void ZavaNpcModel::setPath(const std::vector<eng::Point>& tiles) {
    MapLayer* map = mapOfWorld();
    std::vector<eng::Point> path;
    // The first tile is skipped, as startMovingByPos puts the figure there itself: {home, item}
    // becomes a path of one location. Without a map the path is empty.
    for (size_t i = 1; map && i < tiles.size(); ++i) path.push_back(map->logicToLocation(tiles[i]));
    setPosPathList(std::move(path));
}

// The callers set stateZava and the path beforehand, because getArmatureName picks the walking
// clip and speed by that state.
void ZavaNpcModel::startMovingByPos(const eng::Point& tile) {
    MapLayer* map = mapOfWorld();
    if (!map) return;
    const eng::Point location = map->logicToLocation(tile);
    setStartPos(location);
    setPosLogic(tile);
    setPosition(location);
    setMovingState(kWalking);
    play();
}

void ZavaNpcModel::playGetItem() {
    stopMoving();
    stateZava = ZAVA_GET_ITEM;
    setPath({homeTile(), itemTile()});
    // standAt sets the moving state back to idle, so it must come before startMovingByPos; the
    // other way round it would undo the walk.
    standAt(homeTile());
    startMovingByPos(homeTile());
    setFlip(true);
}

void ZavaNpcModel::playPayItem() {
    stopMoving();
    stateZava = ZAVA_PAY_ITEM;
    setFlip(false);
    setPath({itemTile(), homeTile()});
    // The way back begins at the item tile, where playGetItem's path ends.
    startMovingByPos(itemTile());
}

void ZavaNpcModel::playMovingToSleep() {
    stopMoving();
    stateZava = ZAVA_MOVING_TO_SLEEP;
    setPath({homeTile(), sleepTile()});
    standAt(homeTile());
    startMovingByPos(homeTile());
}

void ZavaNpcModel::playMovingWakeUp() {
    stopMoving();
    stateZava = ZAVA_MOVING_WAKE_UP;
    setPath({sleepTile(), homeTile()});
    standAt(sleepTile());
    startMovingByPos(sleepTile());
    setFlip(true);
}

// Asking for the name also sets the speed: kWalkSpeed to and from the sleep tile, kRunSpeed for
// fetching and bringing an item.
std::string ZavaNpcModel::getArmatureName() {
    const int moving = getMovingState();
    if (moving == kWalking) {
        if (stateZava == ZAVA_MOVING_TO_SLEEP || stateZava == ZAVA_MOVING_WAKE_UP) {
            setVelocity(kWalkSpeed);
            return "Walk";
        }
        if (stateZava == ZAVA_GET_ITEM || stateZava == ZAVA_PAY_ITEM) {
            setVelocity(kRunSpeed);
            return "Run";
        }
        return "Idle1";
    }
    if (moving == kIdle && stateZava == ZAVA_SLEEP) return "Sleep";
    return "Idle1";
}

void ZavaNpcModel::doneMoveToDes() {
    switch (stateZava) {
        case ZAVA_GET_ITEM:
            playPayItem();
            break;
        case ZAVA_PAY_ITEM:
            // Goes first so that the state is ZAVA_IDLE when the bubble is switched on. An item
            // already bought takes precedence over one still requested.
            playIdleZava();
            if (service()->hadItemBoughtToStore()) {
                service()->showItemStore();
            } else if (service()->hadItemRequested()) {
                showQuote();
                setVisibleQuote(true);
            }
            break;
        case ZAVA_MOVING_TO_SLEEP:
            playSleep();
            // Asleep and not hired, the figure shows the bubble, which updateMotion then blinks.
            if (!service()->isHiredZava()) setVisibleQuote(true);
            break;
        case ZAVA_MOVING_WAKE_UP:
            playIdleZava();
            break;
        default:
            break;
    }
}

void ZavaNpcModel::updateMotion(float dt) {
    BaseNPC::updateMotion(dt);
    ZavaNpcObject* owner = service();
    if (stateZava == ZAVA_IDLE) {
        idleTimer += dt;
        if (idleTimer > kIdleSeconds) {
            idleTimer = 0;
            playIdleZava();
        }
        if (quoteFlag) {
            // The order matters: the bubble goes unless a hired helper has a request, but an open
            // free hire switches it on again. Once hidden with quoteFlag false, it stays away
            // until another call of setVisibleQuote(true).
            if (!(owner->isHiredZava() && owner->hadItemRequested())) setVisibleQuote(false);
            if (owner->canHireFree()) setVisibleQuote(true);
        }
    } else if (stateZava == ZAVA_SLEEP) {
        if (quoteFlag) {
            quoteTimer += dt;
            if (quoteTimer > kQuoteSeconds) {
                quoteTimer = 0;
                showQuote();
                // Toggled on the sprite itself, as setVisibleQuote(false) would clear quoteFlag
                // and end the blinking.
                if (quote) quote->setVisible(!quote->isVisible());
            }
        }
        // Wakes only when a hire runs and an item can be searched for; the bubble goes first so
        // that it does not come along on the walk.
        if (owner->isHiredZava() && owner->canUseZavaToFind()) {
            setVisibleQuote(false);
            playMovingWakeUp();
        }
    }
}

// Sets the bubble's picture without making it visible: the requested item, or a random findable
// one where nothing is requested. The icon sprite is made once and later only gets a new texture.
void ZavaNpcModel::showQuote() {
    if (!quote) return;
    ZavaNpcObject* owner = service();
    const std::string id = owner->hadItemRequested() ? owner->getItemRequest() : owner->randItemFind();
    const std::string picture = "product/" + id + ".png";
    if (quoteIcon) {
        quoteIcon->replaceTexure(picture);
    } else {
        quoteIcon = ZSprite::create(picture.c_str());
        if (!quoteIcon) return;
        quote->addChild(quoteIcon);
    }
    const eng::Size bubble = quote->getContentSize();
    quoteIcon->setScale(0.5f);
    quoteIcon->setPosition(bubble.width / 2, 0.6f * bubble.height);
}

void ZavaNpcModel::setVisibleQuote(bool visible) {
    // The sprite's visibility and quoteFlag differ while blinking: the flag says the bubble is in
    // use, even in the moments when it is hidden.
    if (quote) quote->setVisible(visible);
    quoteFlag = visible;
}

void ZavaNpcModel::addEffUseGold(short gold) {
    if (!effMgr || !layerMgr || !getParent()) return;
    Layer* layer = layerMgr->getLayerByIndex(2);
    if (!layer) return;
    // The figure and the effect layer have different coordinate spaces, so the position goes
    // through world space. The amount is negated to show spending: 30 gold appears as -30.
    const eng::Point world = getParent()->convertToWorldSpace(getPosition());
    effMgr->addEffUseItem(layer->convertToNodeSpace(world), "gold", -gold, 0, 2);
}

bool ZavaNpcModel::isTouched(eng::Touch* touch) {
    // A hidden or walking figure takes no tap, so the screens cannot be opened from it on the way.
    if (!isVisible() || isMoving()) return false;
    return BaseNPC::isTouched(touch);
}

void ZavaNpcModel::doSelected(eng::Touch*) {
    service()->openGui();
}

void ZavaNpcModel::onAnimationEvent(int, const char* movementName) {
    if (movementName && std::string(movementName) == "Happy") playMovingToSleep();
}

// Brings the figure back to an idle start: the path, the running actions and the clip are dropped,
// and the idle timer counts from 0 again.
void ZavaNpcModel::clean() {
    setNpcTouchable(true);
    setPosPathList({});
    setMovingState(kIdle);
    stopAllActions();
    stopActionByTag(kLegTag);
    if (QELAnimation* body = getAnimation()) body->stop();
    idleTimer = 0;
    stateZava = ZAVA_IDLE;
}
