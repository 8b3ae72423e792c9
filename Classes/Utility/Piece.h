#pragma once
// One drawn part of a habitat, placed in tiles from the habitat's origin.
#include <string>

struct Piece {
    Piece(std::string spriteName, float tileX, float tileY, bool mirrored)
        : spriteName(std::move(spriteName)), tileX(tileX), tileY(tileY), mirrored(mirrored) {}

    std::string spriteName;
    float tileX;
    float tileY;
    bool mirrored;
};
