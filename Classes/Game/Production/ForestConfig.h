#pragma once
// One row of the forest item table "config/mapItemConfig.csv": the item's footprint, the tool that
// clears it, the experience it gives, its animation and its sounds.
#include <string>

struct ForestConfig {
    std::string id;
    int width = 0;
    int height = 0;
    std::string tool;
    int exp = 0;
    std::string groupAnimation;
    std::string tapSound;
    std::string collectSound;
};
