/*
 * Runs a pet as a small state machine: activity says what it is busy with, feedingStep how far a
 * meal has come, and the moving state picks animation and speed. The house calls updateMotion,
 * which starts idle actions and meals; the play methods begin a walk or an animation, and
 * doneMoveToDes and onAnimationEvent take the next step when one ends. The hunger cycle lives in
 * isFeed and harvestTime: feeding sets isFeed and zeroes harvestTime, a harvest stamps
 * harvestTime, and after hungerInterval isFeed falls back to false.
 */
#include "Game/Production/Pet.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/AStar.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Production/PetCoop.h"
#include "Game/Production/net/SendFeedPet.h"
#include "Game/Production/net/SendPlayPet.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Utility/DataMgr.h"
#include "Utility/PetConfig.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace {
const eng::Color3B kOverOwnHouse(255, 255, 255);
const eng::Color3B kOverOtherSpot(89, 0, 0);
constexpr int kRunning = 2;
constexpr int kWalking = 1;

GameWorld* world() {
    return GameWorld::current();
}

// Null without a current world, so callers test the result before they convert coordinates.
MapLayer* mapLayer() {
    GameWorld* w = world();
    return w ? w->getMapLayer() : nullptr;
}

// Without the utility object the result is fixed at low: the roll in playFree is then 0 and the
// pet stands idle.
int randomInt(int low, int range) {
    return utility ? utility->randomBetween(low, range) : low;
}
}  // namespace

Pet::~Pet() = default;

// Returns false when no animation node can be made. Resets the hunger cycle to unfed with no
// countdown, so saved values for isFeed and harvestTime have to be set after this call.
bool Pet::init(int, std::string petId) {
    Model::init(modelCode(ModelKind::Pet), petId);
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(petId, false) : nullptr;
    if (!node) return false;
    PetConfig* table = PetConfig::share();
    animationMgr->playA(node, table->getArmatureNameIdle(petId, false), -1);
    addChild(node);
    node->setAnimationListener(this);
    setAnimation(node);
    setAnchorPoint(eng::Point(0, 0));
    setMovingState(kIdle);
    activity = kFree;
    setDirection(0);
    idleTimer = 0;
    feedingStep = kNoMeal;
    isFeed = false;
    harvestTime = 0;
    hungerInterval = table->getTimeHarvest(petId);
    harvestExp = table->getExpHarvest(petId);
    setNpcTouchable(true);
    sleepOnArrival = false;
    return true;
}

// --- Helpers ---

eng::Point Pet::homeTile() const {
    // A pet without a house counts its own tile as home, which keeps the wander and run targets
    // usable.
    return home ? home->getPosLogic() : getPosLogic();
}

eng::Point Pet::randomOffset() const {
    MapLayer* map = mapLayer();
    const int r = map ? randomInt(0, static_cast<int>(map->getTileSize().width)) : 0;
    return eng::Point(static_cast<float>(r), static_cast<float>(r));
}

eng::Point Pet::wanderTile() const {
    GameWorld* w = world();
    if (!w) return homeTile();
    return isHungry() ? w->randPosNear(homeTile(), false) : w->randPosFar(homeTile());
}

// Without a map nothing changes: the pet keeps its moving state and its current walk.
void Pet::runToTile(const eng::Point& tile) {
    if (MapLayer* map = mapLayer()) playRun(map->logicToLocation(tile));
}

void Pet::playArmature(const std::string& name) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), name, -1);
}

// Stops just the action with the leg tag; other actions on the pet go on, unlike with
// stopAllActions.
void Pet::stopWalk() {
    stopActionByTag(kLegTag);
}

// --- Per frame ---

void Pet::updateMotion(float dt) {
    BaseNPC::updateMotion(dt);
    // The timer runs only while the pet is free and standing; playIdle also resets it, so each
    // stand starts from zero.
    if (activity == kFree && getMovingState() == kIdle) {
        idleTimer += dt;
        if (idleTimer > kIdleSeconds) {
            idleTimer = 0;
            playFree(false);
        }
    }
    // A zero harvestTime means no countdown is running. With harvestTime 1000 and hungerInterval
    // 60, the pet is still full at 1060 and hungry at 1061. From then on this part runs on every
    // call until a meal zeroes harvestTime, so the search repeats while no house has food.
    if (harvestTime == 0 || GameClock::now() - harvestTime <= hungerInterval) return;
    // Cleared before the farm check, so the pet also turns hungry on another player's farm, where
    // it does not eat.
    isFeed = false;
    // Only the own farm's pets eat: no need to look for food elsewhere.
    if (!home || !Game::isMyFarm()) return;
    // The pet's own house comes first; the world is asked for another one by the home's type only
    // if that house cannot feed.
    PetCoop* house = home->canFeed() ? home : nullptr;
    if (!house && world()) house = dynamic_cast<PetCoop*>(world()->getPetCoopCanFeed(home->getTypeId()));
    if (house) autoFeed(house);
}

// --- Actions ---

void Pet::playFree(bool force) {
    const eng::Point r = randomOffset();
    if (!force) {
        // A roll below 5 stands, 5 to 19 walks, and from 20 on the pet runs. With force there is
        // no roll: the pet runs and activity stays as it was.
        const int roll = randomInt(0, 30);
        activity = kFree;
        if (roll < 5) {
            playIdle();
            return;
        }
        if (roll < 20) {
            playWalk();
            return;
        }
    }
    MapLayer* map = mapLayer();
    if (map) playRun(map->logicToLocation(wanderTile()) + r);
}

// The moving state must be set before the armature is chosen, because getArmatureName reads it.
void Pet::playIdle() {
    stopWalk();
    setMovingState(kIdle);
    playArmature(getArmatureName());
    idleTimer = 0;
}

void Pet::playWalk() {
    stopWalk();
    setMovingState(kWalking);
    MapLayer* map = mapLayer();
    if (!map) return;
    const eng::Point target = map->logicToLocation(wanderTile()) + randomOffset();
    stopAllActions();
    doMoveToPos(target, false);
}

void Pet::playRun(const eng::Point& location) {
    stopWalk();
    setMovingState(kRunning);
    doMoveToPos(location, false);
}

void Pet::playSleep() {
    stopWalk();
    activity = kSleeping;
    setMovingState(kIdle);
    playArmature(PetConfig::share()->getArmatureNameSleep(getTypeId()));
}

// Reached from doneMoveToDes when the pet stands at its tray. The step stays at kEating until
// onAnimationEvent reports the eating animation; the server is told now, at the start of the meal.
void Pet::playEat() {
    stopWalk();
    activity = kFeeding;
    setMovingState(kIdle);
    playArmature(PetConfig::share()->getArmatureNameEat(getTypeId()));
    feedingStep = kEating;
    if (!feedingHouse) return;
    if (getAnimation()) getAnimation()->setFlipY(!feedingHouse->isRotated());
    SendFeedPet packet;
    packet.putData(getAutoId(), feedingHouse->getAutoId());
    sendRequest(packet);
}

bool Pet::playCall(PetCoop* house) {
    GameWorld* w = world();
    MapLayer* map = mapLayer();
    // Refusing a pet that is already called home keeps a repeated whistle from restarting its run.
    if (!house || !w || !map || activity == kCalledHome) return false;
    activity = kCalledHome;
    const eng::Point tile = w->randPosNear(house->getPosLogic(), sleepOnArrival);
    playRun(map->logicToLocation(tile) + randomOffset());
    return true;
}

// The feeding house is replaced even when playCall then refuses.
bool Pet::comeBackCoop(PetCoop* house) {
    feedingHouse = house;
    return playCall(house);
}

void Pet::playFeed(PetCoop* house) {
    if (!house) return;
    activity = kFeeding;
    setMovingState(kRunning);
    tray = house->getTrayFoodCanFeed();
    // Position first, claim second: getPosTrayCanFeed searches again for the first tray with food.
    // With food on trays 0 and 1, claiming tray 0 earlier would send the pet to tray 1 while it
    // holds index 0.
    const eng::Point target = house->getPosTrayCanFeed();
    house->takeTray(tray);
    feedingHouse = house;
    doMoveToPos(target, true);
    feedingStep = kToTray;
}

// Both fields change before the pet reaches the tray: the zero stops the hunger check in
// updateMotion, so no second meal starts on the next frame, and canPlayHarvest is true from here
// on.
void Pet::feed(PetCoop* house) {
    harvestTime = 0;
    isFeed = true;
    playFeed(house);
}

void Pet::autoFeed(PetCoop* house) {
    if (!house || !Game::isMyFarm()) return;
    // The count drops now, but the food stays visible on its tray until onAnimationEvent calls the
    // house's feed.
    house->addFood(-1);
    feed(house);
}

void Pet::playHarvest(bool send) {
    if (dataMgr) dataMgr->addExp(harvestExp);
    MapLayer* map = mapLayer();
    if (effMgr && map) {
        effMgr->addEffHarvest(map->locationToScreen(getPosition()), "exp", harvestExp, 0.4f, nullptr, 0);
    }
    // Set before playIdle, since a pet still marked as sleeping or feeding would get that
    // animation instead of the idle one.
    activity = kFree;
    // Starts the hunger countdown and makes canPlayHarvest false, so the same meal cannot be
    // harvested twice.
    harvestTime = GameClock::now();
    // The whistle passes false because callPet sends one packet for all the pets it harvested.
    if (send) {
        SendPlayPet packet;
        packet.putData(getAutoId());
        sendRequest(packet);
    }
    playIdle();
}

// --- Walking ---

bool Pet::doMoveToPos(const eng::Point& location, bool straight) {
    MapLayer* map = mapLayer();
    if (!map) return false;
    destination = location;
    const eng::Point goal = map->locationToLogic(location);
    AStar* finder = AStar::shared();
    finder->initDataMap();
    const eng::Point start = map->locationToLogic(getPosition());
    const bool found = finder->findPath(static_cast<int>(start.x), static_cast<int>(start.y),
                                        static_cast<int>(goal.x), static_cast<int>(goal.y));
    std::vector<eng::Point> steps;
    for (const PosNode& step : finder->getPath()) {
        steps.push_back(
            map->logicToLocation(eng::Point(static_cast<float>(step.x), static_cast<float>(step.y))));
    }
    if (!steps.empty()) {
        // The last tile gives way to the exact location, and the first one is dropped because the
        // walk starts there. A path of tiles A, B, C becomes B and the location.
        steps.back() = location;
        steps.erase(steps.begin());
    }
    // A path of a single tile is empty after the erase, so the location itself becomes the one
    // step.
    if ((!found && straight) || steps.empty()) steps = {location};
    setPosPathList(std::move(steps));
    startMovingByPos(map->logicToLocation(start));
    setNpcTouchable(true);
    return true;
}

void Pet::startMovingByPos(const eng::Point& location) {
    setStartPos(location);
    setPosition(location);
    play();
}

// Called at the end of a walk; activity decides what follows. A meal passes through here three
// times: at the tray it starts eating, after running off it turns back to a tile near home, and
// there it falls asleep.
void Pet::doneMoveToDes() {
    GameWorld* w = world();
    switch (activity) {
        case kFree:
            if (getMovingState() != kIdle) playIdle();
            break;
        case kFeeding:
            if (feedingStep == kToTray) {
                playEat();
            } else if (feedingStep == kRunningOff && w) {
                runToTile(w->randPosNear(homeTile(), true));
                feedingStep = kBackToSleep;
            } else if (feedingStep == kBackToSleep) {
                playSleep();
                feedingStep = kNoMeal;
            }
            break;
        case kCalledHome:
            if (sleepOnArrival) {
                sleepOnArrival = false;
                playSleep();
            } else {
                // Freed before playIdle so that the idle animation is chosen; a pet that is fed
                // and unharvested on arrival then gives its experience without a packet.
                activity = kFree;
                playIdle();
                if (canPlayHarvest()) playHarvest(false);
            }
            break;
        default:
            break;
    }
}

// Ends the meal. Events of other animations are ignored by name, and the event type is not looked
// at. The pet runs off and the house empties the tray that playFeed claimed.
void Pet::onAnimationEvent(int, const char* movementName) {
    if (activity != kFeeding || !movementName) return;
    if (PetConfig::share()->getArmatureNameEat(getTypeId()) != movementName) return;
    feedingStep = kRunningOff;
    if (GameWorld* w = world()) runToTile(w->randPosFar(homeTile()));
    if (feedingHouse) feedingHouse->feed(tray);
}

// --- Looks ---

std::string Pet::getArmatureName() {
    PetConfig* table = PetConfig::share();
    switch (getMovingState()) {
        case kRunning:
            setVelocity(kRunSpeed);
            return table->getArmatureNameRun(getTypeId());
        case kIdle:
            if (activity == kSleeping) return table->getArmatureNameSleep(getTypeId());
            if (activity == kFeeding) return table->getArmatureNameEat(getTypeId());
            return table->getArmatureNameIdle(getTypeId(), isHungry());
        case kWalking:
            setVelocity(kWalkSpeed);
            return table->getArmatureNameWalk(getTypeId(), isHungry());
        default:
            return table->getArmatureNameIdle(getTypeId(), false);
    }
}

void Pet::doAfterSetDirection() {
    const Direction d = getDirection();
    if (getAnimation()) getAnimation()->setFlipY(d == 1 || d == 4 || d == 8);
}

// --- Input and life cycle ---

void Pet::doSelected(eng::Touch*) {
    if (!Game::isMyFarm()) return;
    // A tap on a sleeper harvests it if it is fed and unharvested, otherwise wakes it into a free
    // action.
    if (activity == kSleeping) {
        if (canPlayHarvest()) {
            playHarvest(true);
            activity = kFree;
        } else {
            playFree(false);
        }
        return;
    }
    // Taps do not disturb a meal or a run, which includes the run home after a call.
    if (activity == kFeeding || getMovingState() == kRunning) return;
    if (GameWorld* w = world()) runToTile(w->randPosFar(homeTile()));
}

void Pet::onMovingModel(eng::Touch* touch) {
    MapLayer* map = mapLayer();
    GameWorld* w = world();
    if (!touch || !map || !w) return;
    eng::Director* director = eng::Director::getInstance();
    const eng::Point screen =
        director->convertToGL(touch->getLocationInView()) - director->getVisibleOrigin();
    // The logic position must follow the finger before the lookup below, which uses it to find the
    // model under the pet.
    setPosLogic(map->screenToLogic(screen));
    setPosition(map->screenToLocation(screen));
    Model* owner = w->getModelByPosLogic(getPosLogic(), false);
    const bool ownHouse = owner && owner->getKind() == ModelKind::PetHouse &&
                          owner->getTypeId() == PetConfig::share()->getHouseOfPet(getTypeId());
    setColorModel(ownHouse ? kOverOwnHouse : kOverOtherSpot);
}

// Needs the home set first, which addPet does; otherwise the position is left unchanged.
void Pet::setPosRandAddCoop() {
    GameWorld* w = world();
    MapLayer* map = mapLayer();
    if (!home || !w || !map) return;
    const eng::Point tile = w->randPosNear(home->getPosLogic(), false);
    setPosLogic(tile);
    setPosition(map->logicToLocation(tile));
}

// Expects the loaded isFeed and harvestTime to be in place already.
void Pet::refreshStateInit() {
    if (isFeed && harvestTime == 0) playSleep();
}

void Pet::initBuy() {
    isFeed = true;
    harvestTime = 0;
    // Set before the call home: playCall uses it to choose the tile, and doneMoveToDes reads it on
    // arrival.
    sleepOnArrival = true;
    MapLayer* map = mapLayer();
    if (map && map->locationToLogic(getPosition()) == homeTile()) {
        sleepOnArrival = false;
        playSleep();
        return;
    }
    // With no walk to end in sleep, the pet sleeps where it is, and the flag is cleared so that a
    // later call home does not end in sleep.
    if (!comeBackCoop(home)) {
        stopAllActions();
        sleepOnArrival = false;
        playSleep();
    }
}

// Drops both house pointers, so the pet no longer refers to a house that may go away. Sleeping
// with a zero harvestTime also keeps updateMotion from starting actions or meals.
void Pet::clean() {
    Model::clean();
    stopAllActions();
    home = nullptr;
    feedingHouse = nullptr;
    harvestTime = 0;
    activity = kSleeping;
    isFeed = false;
}
