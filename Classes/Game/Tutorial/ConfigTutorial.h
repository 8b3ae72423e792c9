#pragma once
// One tutorial step as the step file describes it.
#include <string>

#include "engine/base/Point.h"

struct ConfigTutorial {
    static constexpr int kTalk = 1;
    static constexpr int kDemonstration = 2;
    static constexpr int kAction = 3;
    static constexpr int kSpecial = 4;

    // Progress group; reported to the server when the group is left.
    int id_step = 0;
    // 1-based place in the list.
    int id = 0;
    int type = 0;
    std::string text_intro;
    // Demonstration: its animation; special step: the name of its action.
    std::string animation;
    // Action step: the command whose outgoing packets complete it.
    int cmd_action = 0;
    std::string title_tut;
    int exp = 0;
    int gold = 0;
    // Logic tile of the target; (0, 0) none; (-1, -1) looked up when the step is shown.
    eng::Point pos_map;
    std::string key_animation;
    int num_action = 0;
    int type_id_action = 0;
    std::string type_model_action;
    std::string text_in_map;
};
