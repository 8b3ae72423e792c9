#pragma once
// Gives the achievement manager a record of every type at tier 0, as the farm load's answer would,
// with a goal far out of reach, so that counting can be read back with getProgress.
#include "Game/Achievement/AchivementMgr.h"

namespace testsupport {

inline void seedAchievements(int goal = 1000) {
    std::vector<ItemAchivement>& list = AchivementMgr::getInstance()->list();
    list.clear();
    for (int type = 0; type < 25; ++type) {
        ItemAchivement record;
        record.type = type;
        record.goal = goal;
        list.push_back(record);
    }
}

}  // namespace testsupport
