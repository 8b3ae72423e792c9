#pragma once
// The look and sounds of one animal house: its pasture, its pieces and its ambient sound.
#include <string>
#include <vector>

#include "Utility/Piece.h"

struct HabitatConfig {
    std::string name;
    std::string pasture;
    float width = 0;
    float height = 0;
    std::vector<Piece> pieces;
    std::string soundRandom;
    std::string soundTap;
    float soundTimeMin = 0;
    float soundTimeMax = 0;
};
