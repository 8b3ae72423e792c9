/*
 * Drives the order truck along two fixed routes that meet at its stop. A delivery starts a
 * countdown, which updateMotion runs down before the truck leaves; at the end of the way out
 * doneMoveToDes marks it loaded and sends it along the way back, and at the end of that it parks.
 * The tutorial stage alters this: stage 1 is an empty drive-in, stage 2 the first delivery after
 * it, and in both the map moves with the truck.
 */
#include "Game/Orders/Car.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/base/Log.h"

namespace {

constexpr float kNormalSpeed = 900;
constexpr float kFastSpeed = 9000;
constexpr float kSlowSpeed = 700;
constexpr int kBonusEffectZ = 2;

const char* const kCargoBones[] = {"Layer 88", "Layer 89", "Layer 25",       "Layer 87", "Layer 86",
                                   "Layer 79", "Layer 85", "Shape 2 copy 6", "Layer 63", "Layer 46",
                                   "Layer 43", "Layer 78", "Layer 15",       "Layer 72", "Layer 65"};

MapLayer* mapOfWorld() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

}  // namespace

Car::Car() {
    setVelocity(kNormalSpeed);
    configPath();
    setNpcTouchable(true);
    if (animationMgr) bonusEffect = animationMgr->createAnimationA("eff_get_bonus_car", true);
    if (bonusEffect) {
        bonusEffect->setAnimationListener(this);
        bonusEffect->setVisible(false);
        addChild(bonusEffect, kBonusEffectZ);
    }
}

Car::~Car() = default;

// Converts the tile routes to map locations. The way out begins at tile (15.5, 21), where the way
// back ends, so the truck parks where it next departs. Without a map both routes stay empty, and
// followRoute and initPos then do nothing.
void Car::configPath() {
    outRoute.clear();
    backRoute.clear();
    MapLayer* map = mapOfWorld();
    if (!map) return;
    const eng::Point out[] = {{15.5f, 21}, {15.5f, 32.5f}, {13.5f, 34.5f}, {-14, 34.5f}};
    const eng::Point back[] = {{30, 34.5f}, {17.5f, 34.5f}, {15.5f, 32.5f}, {15.5f, 21}};
    for (const eng::Point& tile : out) outRoute.push_back(map->logicToLocation(tile));
    for (const eng::Point& tile : back) backRoute.push_back(map->logicToLocation(tile));
}

void Car::playBody(const std::string& movement) {
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), movement, -1);
}

// Besides naming the movement this sets the speed while the truck drives, so asking for the name
// has a side effect. Direction 4, for example, gives ten times the normal speed, 9000 against 900.
// At rest the speed is left alone and the load alone picks the idle movement.
std::string Car::getArmatureName() {
    if (getMovingState() == 1) {
        switch (getDirection()) {
            case 1:
                setVelocity(kNormalSpeed);
                return "car3_3";
            case 2:
                setVelocity(kNormalSpeed);
                return "car2_1";
            case 3:
                setVelocity(kNormalSpeed);
                return loaded ? "car3_1" : "car2_3";
            case 4:
                setVelocity(kFastSpeed);
                return "car2_3";
            case 5:
                setVelocity(kSlowSpeed);
                return "car3_2";
            case 6:
                setVelocity(kSlowSpeed);
                return "car2_2";
            default:
                break;
        }
    }
    return loaded ? "car3_4" : "car1_1";
}

void Car::initPos() {
    if (isMoving() || outRoute.empty()) return;
    setPosition(outRoute.front());
    if (MapLayer* map = mapOfWorld()) setPosLogic(map->locationToLogic(outRoute.front()));
    playBody(getArmatureName());
    QELAnimation* body = getAnimation();
    // The marker bone just carries the position for the bonus effect: it is hidden and its centre
    // is kept.
    if (qel::Bone* marker = body ? body->getBone("bone_pos_eff") : nullptr) {
        marker->setVisible(false);
        bonusEffectPos = marker->getCenterPointData();
    }
    if (bonusEffect) bonusEffect->setPosition(bonusEffectPos);
}

// The first point is where the truck is placed, the others are the path, so a route of four points
// makes three legs. The path is stored before the drive starts.
void Car::followRoute(const std::vector<eng::Point>& route) {
    if (route.empty()) return;
    setPosPathList(std::vector<eng::Point>(route.begin() + 1, route.end()));
    startMovingByPos(route.front());
}

void Car::playMovingPayOrder(float delay) {
    if (delay <= 0) {
        movePayOrder();
        return;
    }
    // While departing is set the truck stands still but takes no taps. With a delay of 2.5 and
    // steps of 0.5 seconds, the fifth updateMotion sends it off.
    departCountdown = delay;
    departing = true;
    playBody("car2_1");
}

void Car::movePayOrder() {
    visibleBox(true);
    followRoute(outRoute);
}

// In tutorial stage 2 the view is centred on the truck at the start of the way back, and
// followPoint is set to that same place so that the first map step does not jump.
void Car::playMopvingPayGold() {
    followRoute(backRoute);
    if (tutorialStage == 2 && !backRoute.empty()) {
        followPoint = backRoute.front();
        if (MapLayer* map = mapOfWorld()) map->moveViewPointToCenter(getPosition());
    }
}

void Car::playMovingTut() {
    visibleBox(false);
    followRoute(backRoute);
}

void Car::startMovingByPos(const eng::Point& location) {
    setStartPos(location);
    if (MapLayer* map = mapOfWorld()) setPosLogic(map->locationToLogic(location));
    setPosition(location);
    setMovingState(1);
    play();
}

void Car::pointTutorialArrow() {
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->showArrowAndMoveMap(getPosition(), getPosition());
}

// Ends a drive in one of three ways: a loaded truck is home and parks, the tutorial's drive-in
// parks and moves on to stage 2, and otherwise the truck has carried the goods off and turns back
// loaded.
void Car::doneMoveToDes() {
    if (loaded) {
        setMovingState(kIdle);
        play();  // the loaded idle, before loaded is cleared
        loaded = false;
        eng::log("truck: home with its load");
        if (tutorialStage == 2) {
            pointTutorialArrow();
            tutorialStage = 0;
        }
    } else if (tutorialStage == 1) {
        setMovingState(kIdle);
        play();
        pointTutorialArrow();
        tutorialStage = 2;
    } else {
        loaded = true;
        playMopvingPayGold();
    }
}

void Car::updateMotion(float dt) {
    BaseNPC::updateMotion(dt);
    if (tutorialStage >= 1 && isMoving()) {
        if (MapLayer* map = mapOfWorld()) {
            const eng::Point here = getPosition();
            // Shifts the map against the truck's step since the last update, scaled to the map: a
            // step of (10, 4) at scale 0.5 moves the map by (-5, -2), which holds the truck still
            // on the screen.
            map->setPosition(map->getPosition() + (followPoint - here) * map->getScale());
            followPoint = here;
        }
    }
    if (departing) {
        departCountdown -= dt;
        if (departCountdown <= 0) {
            departCountdown = 0;
            departing = false;
            movePayOrder();
        }
    }
}

// Refused during the countdown or a drive, where the parked picture would replace the driving one.
void Car::playStateHaveBonus() {
    if (departing || isMoving()) return;
    setMovingState(kIdle);
    playBody("car3_4");
}

void Car::playStateIdleNormal() {
    setMovingState(kIdle);
    playBody("car1_1");
}

void Car::playAniEffBonus() {
    if (!bonusEffect) return;
    if (animationMgr) animationMgr->playA(bonusEffect, "1", -1);
    bonusEffect->setVisible(true);
}

// Hides the bonus effect again when its movement "1" reports an event; events of other movements
// are ignored.
void Car::onAnimationEvent(int, const char* movementName) {
    if (bonusEffect && movementName && std::string(movementName) == "1") bonusEffect->setVisible(false);
}

bool Car::isTouched(eng::Touch* touch) {
    if (isMoving() || departing || !isVisible()) return false;
    return BaseNPC::isTouched(touch);
}

void Car::doSelected(eng::Touch*) {
    // A waiting reward comes first: the tap that collects it does not also open the board.
    if (npcOrderMgr && npcOrderMgr->receiveTruckBonus()) return;
    if (guiMgr && guiMgr->orderTable) guiMgr->orderTable->show();
}

// The truck has to be on the way back's first point before the view is centred on it, so the drive
// starts first.
void Car::playTutOrder() {
    playMovingTut();
    if (!backRoute.empty()) followPoint = backRoute.front();
    if (MapLayer* map = mapOfWorld()) map->moveViewPointToCenter(getPosition());
    tutorialStage = 1;
}

// Shows or hides the cargo by its bones; a name the current animation lacks is skipped.
void Car::visibleBox(bool visible) {
    QELAnimation* body = getAnimation();
    if (!body) return;
    for (const char* name : kCargoBones) {
        if (qel::Bone* bone = body->getBone(name)) bone->setVisible(visible);
    }
}

void Car::clean() {
    BaseNPC::clean();
    loaded = false;
    tutorialStage = 0;
    setNpcTouchable(true);
    setPosPathList({});
    setMovingState(kIdle);
    stopAllActions();
    if (getAnimation()) getAnimation()->stop();
    // A countdown left running would send the cleaned truck off at a later updateMotion.
    departing = false;
    departCountdown = 0;
}
