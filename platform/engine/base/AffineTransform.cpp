/*
 * Builds and combines 2D affine maps. The translate, rotate and scale helpers each make a simple
 * matrix and pass it to concat, which applies this transform first and the new one second. Results
 * are returned by value, and the object itself stays unchanged.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace eng {

AffineTransform AffineTransform::make(float a, float b, float c, float d, float tx, float ty) {
    AffineTransform t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.d = d;
    t.tx = tx;
    t.ty = ty;
    return t;
}

AffineTransform AffineTransform::translated(float dx, float dy) const {
    return concat(make(1, 0, 0, 1, dx, dy));
}

AffineTransform AffineTransform::rotated(float degrees) const {
    float r = degrees * static_cast<float>(M_PI) / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    // The minus sits on b to turn clockwise with y up: 90 degrees takes (1, 0) to (0, -1), within
    // rounding.
    return concat(make(cs, -sn, sn, cs, 0, 0));
}

AffineTransform AffineTransform::scaled(float sx, float sy) const {
    return concat(make(sx, 0, 0, sy, 0, 0));
}

AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    // The existing translation goes through t as well: a move by (5, 0) followed by a scale of 2
    // gives tx = 10.
    return make(t.a * a + t.c * b, t.b * a + t.d * b, t.a * c + t.c * d, t.b * c + t.d * d,
                t.a * tx + t.c * ty + t.tx, t.b * tx + t.d * ty + t.ty);
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    if (det == 0) return *this;  // singular (a zero scale): nothing sensible to invert
    float inv = 1.0f / det;
    // For x' = 2x + 10 and an unchanged y, this gives x = 0.5x' - 5.
    return make(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed, because after a rotation any of them can be the outermost.
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace eng
