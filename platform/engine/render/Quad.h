#pragma once
// The vertex and quad layout shared by sprites, the texture atlas and the renderer.
#include "engine/base/Color.h"

namespace eng {

struct QuadVertex {
    float x = 0, y = 0, z = 0;
    Color4B color;
    float u = 0, v = 0;
};

// The vertex colour of a node drawn from a texture: textures hold premultiplied alpha, so the colour
// is premultiplied by the opacity too.
inline Color4B premultipliedColor(const Color3B& c, uint8_t opacity) {
    return Color4B(static_cast<uint8_t>(c.r * opacity / 255), static_cast<uint8_t>(c.g * opacity / 255),
                   static_cast<uint8_t>(c.b * opacity / 255), opacity);
}

// Slot order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

}  // namespace eng
