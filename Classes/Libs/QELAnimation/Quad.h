#pragma once
// A bone's textured quad is the engine's: four vertices in the slot order bottom-left, bottom-right,
// top-left, top-right, each a position, a colour and texture coordinates.
#include "engine/render/Quad.h"

namespace qel {

using Quad = eng::Quad;
using QuadVertex = eng::QuadVertex;

// What an armature draws into: the animation node collects one quad per shown bone.
class QuadReceiver {
  public:
    virtual ~QuadReceiver() = default;
    virtual void addQuad(const Quad& quad) = 0;
    virtual float quadVertexZ() const { return 0; }
};

}  // namespace qel
