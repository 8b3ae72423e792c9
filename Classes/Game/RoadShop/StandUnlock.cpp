#include "Game/RoadShop/StandUnlock.h"

#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"

bool StandUnlock::isOpen(Model* stand, const char* refusalKey) {
    if (dataMgr && dataMgr->getMyInfo()->getLevel() > kOpenAbove) return true;
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (effMgr && map && stand)
        effMgr->addEffText(map->logicToScreen(stand->getPosLogic()),
                           CCLocalizedString(refusalKey, refusalKey), 0);
    return false;
}
