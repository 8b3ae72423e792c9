#include "Game/Deco/DecoData.h"

#include "engine/base/Log.h"

void DecoData::addToMap(bool fromServer) {
    ++countOnMap;
    if (countInStore > 0 && !fromServer) --countInStore;
}

void DecoData::store() {
    if (countOnMap < 1) {
        eng::log("Khong co tren map de store");
        return;
    }
    --countOnMap;
    ++countInStore;
}
