#pragma once
// One entry of the map sprite list: the picture (or armature) a plain map object shows.
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Size.h"

struct ConfigMapSprite {
    std::string name;
    std::string path;
    int spriteType = 0;
    eng::Size tileSize;
    eng::Point offset;

    // Type 1 objects play an animation instead of showing a still sprite.
    bool isAnimation() const { return spriteType == 1; }
};
