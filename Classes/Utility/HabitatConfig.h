#pragma once
// The look and sounds of one animal house: its pasture, its pieces and its ambient sound.
#include <string>
#include <vector>

#include "Utility/Piece.h"
#include "engine/base/Size.h"

struct HabitatConfig {
    std::string name;
    std::string pasture;
    eng::Size size;
    std::vector<Piece> pieces;
    std::string soundRandom;
    std::string soundTap;
    float soundTimeMin = 0;
    float soundTimeMax = 0;
};
