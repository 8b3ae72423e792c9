/*
 * Moves a kind's units between its store and map counts; additions saturate and a decrement needs
 * a positive count.
 */
#include "Game/Deco/DecoData.h"

#include "engine/base/Log.h"

void DecoData::addToMap(bool fromServer) {
    sat::addTo(countOnMap, 1);
    if (countInStore > 0 && !fromServer) --countInStore;
}

void DecoData::store() {
    if (countOnMap < 1) {
        eng::log("Khong co tren map de store");
        return;
    }
    --countOnMap;
    sat::addTo(countInStore, 1);
}
