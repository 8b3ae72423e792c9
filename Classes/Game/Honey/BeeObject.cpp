/*
 * Keeps one bee's trip state and the order in which bees are queued. doStartGetNectar marks the
 * bee busy, takes the trip's length from the model's plan and tells the flower; canAddNectar later
 * reports a finished trip until nectarAdded is set.
 */
#include "Game/Honey/BeeObject.h"

#include "Game.h"
#include "Game/Honey/BeeModel.h"
#include "Game/Honey/BeehiveObject.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/HoneyConfig.h"
#include "Network/GameClock.h"
#include "engine/base/Log.h"

bool BeeObject::setData(int s, int tree, int hive, int until, int bee) {
    state = s;
    treeAutoId = tree;
    beehiveIndex = hive;
    busyUntil = until;
    beeIndex = bee;
    // A past end time leaves the flag as it was.
    if (busyUntil > GameClock::now()) nectarAdded = false;
    return isIdle();
}

void BeeObject::doStartGetNectar(BushFlowerObject* flower) {
    if (!flower || !beehive || beehive->willHarvesting()) return;
    eng::log("time lst %d", busyUntil);
    eng::log("time cur %lld", GameClock::now());
    state = 1;
    targetFlower = flower->getAutoId();
    busyUntil = GameClock::now() + tripLength(flower);
    flower->doGetNectar(1);
    flower->doInteract();
    nectarAdded = false;
}

// The model plans the flight; a bee not on the map (no model) takes the shortest trip.
int BeeObject::tripLength(BushFlowerObject* flower) {
    if (model && flower->getBushFlowerModel()) return model->startGetNectar(flower->getBushFlowerModel());
    const Bee_Config* config = HoneyConfig::shared()->getBeeConfig();
    return config ? config->timeWorkingMin : 0;
}

bool BeeObject::canAddNectar() const {
    // Strict on both sides: a trip ending exactly now does not count yet, and 0 counts as no trip.
    return busyUntil > 0 && busyUntil < GameClock::now() && !nectarAdded;
}

bool BeeObjectCompare::operator()(const BeeObject* a, const BeeObject* b) const {
    // Reversed for a heap that keeps its largest on top: busyUntil 100 comes out before 200.
    if (a->getBusyUntil() != b->getBusyUntil()) return a->getBusyUntil() > b->getBusyUntil();
    return a->getBeehiveIndex() < b->getBeehiveIndex();
}

bool sortBeeObjId(const BeeObject* a, const BeeObject* b) {
    return a->getBeeIndex() < b->getBeeIndex();
}
