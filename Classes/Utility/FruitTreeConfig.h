#pragma once
// The animation, fruit-group and sound settings of one fruit tree kind.
#include <string>

struct FruitTreeConfig {
    std::string id;
    std::string groupAnimation;
    int numFruitGroup = 0;
    std::string cutType;
    std::string reviveType;
    int smallTimes = 0;
    int mediumTimes = 0;
    int bigTimes = 0;
    std::string tapSound;
    std::string cutSound;
};
