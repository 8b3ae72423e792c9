#pragma once
// One entry of the map sprite list: the picture (or armature) a plain map object shows.
#include <string>

struct ConfigMapSprite {
    std::string name;
    std::string path;
    int spriteType = 0;
    float tileWidth = 0;
    float tileHeight = 0;
    float offsetX = 0;
    float offsetY = 0;

    // Type 1 objects play an animation instead of showing a still sprite.
    bool isAnimation() const { return spriteType == 1; }
};
