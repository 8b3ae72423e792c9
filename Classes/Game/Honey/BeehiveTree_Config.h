#pragma once
// The beehive-tree section of the honey settings, with its table of levels.
#include <map>

struct Info_Level_Beeehive_Tree_Config {
    int beehiveNum = 0;
    // Nectar total needed to upgrade to this level.
    int nectarUnlock = 0;
};

struct BeehiveTree_Config {
    // The entry keyed by the level, or none.
    const Info_Level_Beeehive_Tree_Config* getInfoLevel(int lev) const {
        auto it = infoLevel.find(lev);
        return it == infoLevel.end() ? nullptr : &it->second;
    }

    int width = 0;
    int height = 0;
    int level = 0;
    int price = 0;
    int nectarPerRubi = 0;
    std::map<int, Info_Level_Beeehive_Tree_Config> infoLevel;
};
