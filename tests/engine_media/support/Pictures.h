#pragma once
// Small pictures written for a test: solid blocks of known colours.
#include <string>
#include <vector>

#include "engine/image/Image.h"

// A w x h picture filled with one RGBA colour (0xRRGGBBAA).
inline eng::Image solidImage(int w, int h, uint32_t rgba) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = rgba >> 24;
        px[i + 1] = rgba >> 16;
        px[i + 2] = rgba >> 8;
        px[i + 3] = rgba;
    }
    return eng::Image(w, h, px);
}

// Fills the rectangle (x, y, w, h; y down) of a picture with a colour.
inline void fillRect(eng::Image& img, int x, int y, int w, int h, uint32_t rgba) {
    for (int j = y; j < y + h && j < img.getHeight(); ++j)
        for (int i = x; i < x + w && i < img.getWidth(); ++i) {
            uint8_t* p = &img.getData()[(static_cast<size_t>(j) * img.getWidth() + i) * 4];
            p[0] = rgba >> 24;
            p[1] = rgba >> 16;
            p[2] = rgba >> 8;
            p[3] = rgba;
        }
}
