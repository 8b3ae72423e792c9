#pragma once
// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#include "engine/base/Point.h"
#include "engine/base/Rect.h"

namespace eng {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty);

    // Each returns this transform followed by the named one.
    AffineTransform translated(float dx, float dy) const;
    // Degrees, positive clockwise (as node rotation).
    AffineTransform rotated(float degrees) const;
    AffineTransform scaled(float sx, float sy) const;
    // This transform, then `then`.
    AffineTransform concat(const AffineTransform& then) const;
    AffineTransform inverted() const;

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace eng
