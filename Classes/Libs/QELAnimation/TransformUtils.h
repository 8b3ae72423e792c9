#pragma once
// Transform arithmetic on Node records: parent-relative poses for the reader, offsets and
// interpolation for the tweens. Main thread only.
#include "Libs/QELAnimation/Node.h"
#include "engine/base/AffineTransform.h"

namespace qel {

class TransformUtils {
  public:
    static void nodeToMatrix(const Node* node, eng::AffineTransform& out);
    static void matrixToNode(const eng::AffineTransform& m, Node* node);
    // Rewrites node relative to parent.
    static void transformPointWithParent(Node* node, const Node* parent);
    // out = to - from; skew offsets the short way round plus whole turns. out may be to.
    static void setOffSetNode(const Node* from, const Node* to, Node* out, int turns);
    // out = from + offset * t; out keeps its z, width and height. out may be offset.
    static void setTweenNode(const Node* from, const Node* offset, Node* out, float t);
};

}  // namespace qel
