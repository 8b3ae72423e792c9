#pragma once
// One step of the mine tutorial as its table row gives it ("config/stepMineMapTutorial.csv").
#include <string>

#include "engine/base/Point.h"

struct ConfigTutorialMineMap {
    // 1-based position of the step in the table.
    int stepNumber = 0;
    int idStep = 0;
    // 1 a talking guide, 2 an explanation with an animation, 3 an action on a target.
    int type = 0;
    std::string textIntro;
    std::string animation;
    // The command whose sending ends the step: 7006 dig, 7007 open a chest, 7010 feed a monster.
    int cmdAction = 0;
    std::string titleTut;
    int exp = 0;
    int gold = 0;
    // "null" gives (0, 0); "free" gives (-1, -1); otherwise "x_y".
    eng::Point posMap;
    // The movement part of "key_animation"; empty for "null".
    std::string keyAnimation;
    int numAction = 0;
    int typeIdAction = 0;
    std::string typeModelAction;
};
