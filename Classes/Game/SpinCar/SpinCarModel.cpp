/*
 * Drives the car along two fixed tile paths and keeps its state, place and visibility in step with
 * the drive. A drive puts the car on the first tile and leaves the other tiles as its path. When
 * the move ends, doneMoveToDes reads arriving, set by playGoTo or playGoBack before the drive, to
 * choose between parking the car and hiding it. With no current world or map layer, a drive sets
 * no path and starts no move.
 */
#include "Game/SpinCar/SpinCarModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/SpinCar/SpinCar.h"
#include "Libs/QELAnimation/QELAnimation.h"

namespace {

MapLayer* mapOfWorld() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

const std::vector<eng::Point> kArrival = {{22, 37}, {15, 37}};
const std::vector<eng::Point> kLeaving = {{15, 37}, {-2, 37}};

}  // namespace

SpinCarModel::SpinCarModel() {
    setVelocity(kSpeed);
    setArea(eng::Size(3, 2));
    setNpcTouchable(true);
}

SpinCarModel::~SpinCarModel() = default;

std::string SpinCarModel::getArmatureName() {
    return isMoving() ? "run" : "idle";
}

void SpinCarModel::drive(const std::vector<eng::Point>& tiles) {
    // The old path is emptied before the early return, so a failed start leaves none of it behind.
    setPosPathList({});
    MapLayer* map = mapOfWorld();
    if (!map || tiles.empty()) return;
    std::vector<eng::Point> locations;
    for (const eng::Point& tile : tiles) locations.push_back(map->logicToLocation(tile));
    // The first tile is the start, not a destination: kArrival starts at (22, 37) and leaves only
    // (15, 37) as the path.
    setPosPathList(std::vector<eng::Point>(locations.begin() + 1, locations.end()));
    startMovingByPos(locations.front());
}

void SpinCarModel::playGoTo() {
    arriving = true;
    stopActionByTag(kLegTag);
    drive(kArrival);
    setVisible(true);
}

void SpinCarModel::playGoBack() {
    arriving = false;
    stopActionByTag(kLegTag);
    drive(kLeaving);
}

void SpinCarModel::playIdleCar() {
    stopActionByTag(kLegTag);
    setPosPathList({});
    if (MapLayer* map = mapOfWorld()) {
        setPosLogic(homeTile());
        setPosition(map->logicToLocation(homeTile()));
        updateVertexZ();
    }
    setMovingState(kIdle);
    play();
    setVisible(true);
}

void SpinCarModel::startMovingByPos(const eng::Point& location) {
    setStartPos(location);
    if (MapLayer* map = mapOfWorld()) setPosLogic(map->locationToLogic(location));
    setPosition(location);
    setMovingState(1);
    play();
}

void SpinCarModel::doneMoveToDes() {
    if (arriving) {
        arriving = false;
        playIdleCar();
        return;
    }
    setMovingState(kIdle);
    play();
    setVisible(false);
}

void SpinCarModel::doSelected(eng::Touch*) {
    SpinCar::share()->doOpenSpineCar();
}

bool SpinCarModel::isTouched(eng::Touch* touch) {
    // A hidden or moving car takes no touch; otherwise the base class decides.
    if (!isVisible() || isMoving()) return false;
    return BaseNPC::isTouched(touch);
}

void SpinCarModel::clean() {
    BaseNPC::clean();
    setNpcTouchable(true);
    setPosPathList({});
    arriving = false;
    setMovingState(kIdle);
    stopAllActions();
    if (getAnimation()) getAnimation()->stop();
}
