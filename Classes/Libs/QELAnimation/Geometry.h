#pragma once
// Free geometry helpers of the animation library.
#include "Libs/QELAnimation/Rect.h"

namespace qel {

// Even-odd point-in-polygon test.
bool pnpoly(int n, const float* xs, const float* ys, float x, float y);
// |value| reduced below period, with value's sign; 0 for a non-finite value.
float getBlance(float value, float period);
// Truncation toward zero that cannot overflow: out-of-range values saturate, NaN gives 0.
int saturatingInt(double v);
Point bezierTo(float t, const Point& p0, const Point& p1, const Point& p2);
Point bezierTo(float t, const Point& p0, const Point& p1, const Point& p2, const Point& p3);
Point circleTo(float t, const Point& centre, float radius, float startAngle, float speed);

}  // namespace qel
