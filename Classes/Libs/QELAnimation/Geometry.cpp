/*
 * Stateless maths for hit tests, value reduction, number conversion and curves. The Bezier
 * functions do not clamp t: 0 gives the first point, 1 the last, and values outside that range run
 * on beyond them.
 */
#include "Libs/QELAnimation/Geometry.h"

#include <climits>
#include <cmath>

#include "engine/sprite/Sprite.h"

namespace qel {

bool pnpoly(int n, const float* xs, const float* ys, float x, float y) {
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        // The first test lets through only edges that cross height y, so ys[j] - ys[i] is never 0
        // in the division. In a square 0..4 the point (1, 2) lies left of the edge at x = 4 only:
        // one flip, so inside.
        if ((ys[i] > y) != (ys[j] > y) && x < (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) + xs[i]) {
            inside = !inside;
        }
    }
    return inside;
}

float getBlance(float value, float period) {
    if (!std::isfinite(value) || !(period > 0)) return 0;
    // The magnitude is reduced first and the sign put back after: -370 with period 360 gives -10.
    const float reduced = std::fmod(std::fabs(value), period);
    return value < 0 ? -reduced : reduced;
}

bool isSpriteContainPoint(const eng::Sprite* sprite, const eng::Point& point, eng::Point& localOut) {
    if (!sprite) return false;
    localOut = sprite->convertToNodeSpace(point);
    const eng::Size& size = sprite->getContentSize();
    return eng::Rect(0, 0, size.width, size.height).containsPoint(localOut);
}

bool isSpriteContainPoint(const eng::Sprite* sprite, const eng::Point& point) {
    eng::Point local;
    return isSpriteContainPoint(sprite, point, local);
}

int saturatingInt(double v) {
    // NaN fails both comparisons below, so it needs its own test; the limits come before the cast
    // because converting a value beyond int is undefined.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

eng::Point bezierTo(float t, const eng::Point& p0, const eng::Point& p1, const eng::Point& p2) {
    const float u = 1 - t;
    return eng::Point{u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x,
                      u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
}

eng::Point bezierTo(float t, const eng::Point& p0, const eng::Point& p1, const eng::Point& p2,
                    const eng::Point& p3) {
    const float u = 1 - t;
    const float k0 = u * u * u, k1 = 3 * t * u * u, k2 = 3 * t * t * u, k3 = t * t * t;
    return eng::Point{k0 * p0.x + k1 * p1.x + k2 * p2.x + k3 * p3.x,
                      k0 * p0.y + k1 * p1.y + k2 * p2.y + k3 * p3.y};
}

eng::Point circleTo(float t, const eng::Point& centre, float radius, float startAngle, float speed) {
    const float angle = speed * t + startAngle;
    return eng::Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

}  // namespace qel
