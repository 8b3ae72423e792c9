#pragma once
// One row of the screen layout table while it is read.
#include <map>
#include <string>
#include <vector>

struct itemOnGui {
    float x = 0.0f;
    float y = 0.0f;
    std::string id;
    std::vector<std::string> behaviors;
    std::map<std::string, std::string> extra;
};
