#pragma once
// Free geometry helpers of the animation library.
#include "engine/base/Rect.h"

namespace eng {
class Sprite;
}

namespace qel {

// Even-odd point-in-polygon test.
bool pnpoly(int n, const float* xs, const float* ys, float x, float y);
// |value| reduced below period, with value's sign; 0 for a non-finite value.
float getBlance(float value, float period);
// Whether the point (world space) lies on the sprite; localOut gets it in the sprite's own space.
bool isSpriteContainPoint(const eng::Sprite* sprite, const eng::Point& point, eng::Point& localOut);
bool isSpriteContainPoint(const eng::Sprite* sprite, const eng::Point& point);
// Truncation toward zero that cannot overflow: out-of-range values saturate, NaN gives 0.
int saturatingInt(double v);
eng::Point bezierTo(float t, const eng::Point& p0, const eng::Point& p1, const eng::Point& p2);
eng::Point bezierTo(float t, const eng::Point& p0, const eng::Point& p1, const eng::Point& p2,
                    const eng::Point& p3);
eng::Point circleTo(float t, const eng::Point& centre, float radius, float startAngle, float speed);

}  // namespace qel
