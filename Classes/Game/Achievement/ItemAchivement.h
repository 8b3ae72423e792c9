#pragma once
// One achievement: its type (0-24; the server calls it type + 1), the tiers already claimed (3 = all),
// its texts and the progress towards the goal of the current tier.
#include <string>

struct ItemAchivement {
    int type = 0;
    int tier = 0;
    std::string name;
    std::string descript;
    int count = 0;
    int goal = 0;
};
