#pragma once
// One picture of the map decor file, as read.
#include <cstdint>
#include <string>

struct MapItem {
    float positionX = 0, positionY = 0;  // centre, in map locations
    int rotation = 0;                    // whole degrees
    float scaleX = 1, scaleY = 1;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool flipHorizontally = false;
    bool flipVertically = false;
    std::string textureFileName;  // a frame of the map atlas
    std::string assetName;
    float originX = 0, originY = 0;  // read, not used by the map
    int layerIndex = 0;
};
