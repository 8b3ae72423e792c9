/*
 * Opens the stand above level 6; at a lower level, or without player data, floats the refusal text
 * over it.
 */
#include "Game/RoadShop/StandUnlock.h"

#include "Game/Deco/BuildingMarks.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"

bool StandUnlock::isOpen(Model* stand, const char* refusalKey) {
    if (dataMgr && dataMgr->getMyInfo()->getLevel() > kOpenAbove) return true;
    BuildingMarks::floatText(stand, CCLocalizedString(refusalKey, refusalKey));
    return false;
}
