/*
 * Converts poses between Node fields and affine matrices, and does the two halves of
 * interpolation. setOffSetNode takes the difference between two poses and setTweenNode adds a
 * fraction of it back, so both must cover the same fields. Skews are radians here. No state is
 * kept between calls.
 */
#include "Libs/QELAnimation/TransformUtils.h"

#include <cmath>

#include "Libs/QELAnimation/Geometry.h"

namespace qel {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kTwoPi = 6.2831855f;

// Folds once after getBlance: a value of 1.5 pi becomes -0.5 pi, so a tween turns a quarter back
// instead of three quarters forward.
float shortTurn(float d) {
    double v = getBlance(d, kTwoPi);
    if (v > kPi) v -= 2 * kPi;
    if (v < -kPi) v += 2 * kPi;
    return static_cast<float>(v);
}
}  // namespace

void TransformUtils::nodeToMatrix(const Node* n, eng::AffineTransform& m) {
    m.a = static_cast<float>(n->scaleX * std::cos(static_cast<double>(n->skewY)));
    m.b = static_cast<float>(n->scaleX * std::sin(static_cast<double>(n->skewY)));
    m.c = static_cast<float>(n->scaleY * std::sin(static_cast<double>(n->skewX)));
    m.d = static_cast<float>(n->scaleY * std::cos(static_cast<double>(n->skewX)));
    m.tx = n->x;
    m.ty = n->y;
}

void TransformUtils::matrixToNode(const eng::AffineTransform& m, Node* n) {
    // With c = scaleY * sin(skewX) and d = scaleY * cos(skewX), atan2(d, c) yields pi/2 - skewX.
    // The scales below are lengths and so never negative; a mirrored node comes back with its skew
    // half a turn away instead.
    n->skewX = static_cast<float>(kPi / 2 - std::atan2(m.d, m.c));
    n->skewY = std::atan2(m.b, m.a);
    n->scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    n->scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    n->x = m.tx;
    n->y = m.ty;
}

void TransformUtils::transformPointWithParent(Node* node, const Node* parent) {
    eng::AffineTransform own, up;
    nodeToMatrix(node, own);
    nodeToMatrix(parent, up);
    // Position, skew and scale are rewritten; the node's pivot, depth and colours stay as they
    // were.
    matrixToNode(own.concat(up.inverted()), node);
}

void TransformUtils::setOffSetNode(const Node* from, const Node* to, Node* out, int turns) {
    out->x = to->x - from->x;
    out->y = to->y - from->y;
    out->scaleX = to->scaleX - from->scaleX;
    out->scaleY = to->scaleY - from->scaleY;
    out->pivotX = to->pivotX - from->pivotX;
    out->pivotY = to->pivotY - from->pivotY;
    // Subtracting as double keeps two far-apart ints from overflowing.
    out->red = saturatingInt(static_cast<double>(to->red) - from->red);
    out->green = saturatingInt(static_cast<double>(to->green) - from->green);
    out->blue = saturatingInt(static_cast<double>(to->blue) - from->blue);
    out->alpha = saturatingInt(static_cast<double>(to->alpha) - from->alpha);
    out->skewX = shortTurn(to->skewX - from->skewX);
    out->skewY = shortTurn(to->skewY - from->skewY);
    // Added after the shortening, or shortTurn would take the turns away again: a quarter turn
    // with turns = 1 becomes one and a quarter.
    if (turns != 0) {
        out->skewX += turns * kTwoPi;
        out->skewY += turns * kTwoPi;
    }
}

// Colour channels are whole numbers from the skeleton files; a broken file's extremes (or a NaN
// tween) saturate instead of overflowing the conversion.
void TransformUtils::setTweenNode(const Node* from, const Node* offset, Node* out, float t) {
    // The copies let out be the same object as offset, as in Tween::getLoopListNode.
    const Node f = *from, o = *offset;
    out->x = f.x + o.x * t;
    out->y = f.y + o.y * t;
    out->skewX = f.skewX + o.skewX * t;
    out->skewY = f.skewY + o.skewY * t;
    out->scaleX = f.scaleX + o.scaleX * t;
    out->scaleY = f.scaleY + o.scaleY * t;
    out->pivotX = f.pivotX + o.pivotX * t;
    out->pivotY = f.pivotY + o.pivotY * t;
    out->red = saturatingInt(f.red + static_cast<double>(o.red) * t);
    out->green = saturatingInt(f.green + static_cast<double>(o.green) * t);
    out->blue = saturatingInt(f.blue + static_cast<double>(o.blue) * t);
    out->alpha = saturatingInt(f.alpha + static_cast<double>(o.alpha) * t);
}

}  // namespace qel
