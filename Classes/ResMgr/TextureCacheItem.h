#pragma once
// One texture pack: its frame list, its picture and the pixel format its texture is made in.
#include <string>

struct TextureCacheItem {
    std::string plist;
    std::string png;
    int pixelFormat = 0;
};
