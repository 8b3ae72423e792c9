#include "Game/Friend/VozozFarm.h"

#include "Game.h"

VozozFarm* VozozFarm::share() {
    static VozozFarm instance;
    return &instance;
}

// The load still completes, so that the loading screen of a visit never stays up.
void VozozFarm::visit() {
    loadData();
    if (game) game->initDataComplete();
}

void VozozFarm::loadData() {}
