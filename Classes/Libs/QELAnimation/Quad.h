#pragma once
// A bone's textured quad: four vertices in the slot order bottom-left, bottom-right, top-left,
// top-right, each a position, a colour and texture coordinates, as the engine's quad atlas takes them.
#include <cstdint>

namespace qel {

struct QuadVertex {
    float x = 0, y = 0, z = 0;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    float u = 0, v = 0;
};

struct Quad {
    QuadVertex bl, br, tl, tr;
};

// What an armature draws into: the animation node collects one quad per shown bone.
class QuadReceiver {
  public:
    virtual ~QuadReceiver() = default;
    virtual void addQuad(const Quad& quad) = 0;
    virtual float quadVertexZ() const { return 0; }
};

}  // namespace qel
