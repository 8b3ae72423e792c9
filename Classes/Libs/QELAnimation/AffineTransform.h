#pragma once
// An affine map x' = a*x + c*y + tx, y' = b*x + d*y + ty, in the animation library's own terms.

namespace qel {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // This transform followed by other.
    AffineTransform concat(const AffineTransform& o) const {
        return AffineTransform{a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
                               c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
    }
    AffineTransform invert() const {
        const float det = 1.0f / (a * d - b * c);
        return AffineTransform{
            det * d, -det * b, -det * c, det * a, det * (c * ty - d * tx), det * (b * tx - a * ty)};
    }
    float applyX(float x, float y) const { return a * x + c * y + tx; }
    float applyY(float x, float y) const { return b * x + d * y + ty; }
};

}  // namespace qel
