/*
 * Works out a boat's phase on demand from its start and its tool's configured trip time, without
 * storing the phase.
 */
#include "Game/Fishing/FishBoatObject.h"

#include "Game.h"
#include "Game/Fishing/FishingConfig.h"
#include "Network/GameClock.h"

void FishBoatObject::copy(const FishBoatObject& other) {
    tool = other.tool;
    start = other.start;
    index = other.index;
}

void FishBoatObject::reset() {
    tool.clear();
    start = 0;
    done = false;
}

int FishBoatObject::getTimeFishing() const {
    // A tool without a configured row gives 0.
    return FishingConfig::share()->getTimeFishing(tool);
}

int FishBoatObject::getState() const {
    if (start < 1) return 1;
    const long long now = GameClock::now();
    return start + getTimeFishing() < now ? 3 : 2;
}
