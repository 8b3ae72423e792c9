#pragma once
// What an event animal asks for: one food item and how many of it.
#include <string>

struct AnimalFoodRequire {
    std::string itemId;
    int count = 0;
};
