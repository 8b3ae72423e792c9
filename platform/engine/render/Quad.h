#pragma once
// The vertex and quad layout shared by sprites, the texture atlas and the renderer.
#include "engine/base/Color.h"

namespace eng {

struct QuadVertex {
    float x = 0, y = 0, z = 0;
    Color4B color;
    float u = 0, v = 0;
};

// Slot order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

}  // namespace eng
