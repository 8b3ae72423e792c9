/*
 * Evaluates easing curves as pure functions: t runs from 0 to d and the result from b to b + c.
 * The power families share powIn, powOut and powInOut, the elastic ones share elasticShape, and
 * the bounce ones are built from bounceEaseOut. tweenTo picks a curve by type and runs it from 0
 * to 1. Callers must pass a d other than 0, since time is divided by it.
 */
#include "Libs/QELAnimation/TweenFunction.h"

#include <cmath>
#include <cstdlib>

namespace qel {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// The power curves t^n, eased in, out and in-out.
float powIn(float t, float b, float c, float d, int n) {
    return c * std::pow(t / d, static_cast<float>(n)) + b;
}

float powOut(float t, float b, float c, float d, int n) {
    // The remaining time, 1 - t / d, is raised to the power and taken from 1, so the curve starts
    // fast and slows down.
    return c * (1 - std::pow(1 - t / d, static_cast<float>(n))) + b;
}

float powInOut(float t, float b, float c, float d, int n) {
    float u = t / (d / 2);
    if (u < 1) return c / 2 * std::pow(u, static_cast<float>(n)) + b;
    u -= 2;
    // After the shift u runs from -1 to 0, where an even power loses the sign and an odd one keeps
    // it, hence two formulas. At t = 0.75 d, u is -0.5: n = 2 gives 0.875 of the change and n = 3
    // gives 0.9375.
    if (n % 2 == 0) return -c / 2 * (std::pow(u, static_cast<float>(n)) - 2) + b;
    return c / 2 * (std::pow(u, static_cast<float>(n)) + 2) + b;
}

// Amplitude and period of the elastic curves: the defaults when none is given, and the amplitude
// compared with the whole units of the change.
void elasticShape(float c, float d, float& a, float& p, float& s, float period) {
    if (p == 0) p = d * period;
    // s is the phase shift that makes the swing meet the change exactly, a * sin(2 pi s / p) = c.
    // With a = c that is a quarter period; with a = 2 and c = 1 it is p / 12.
    if (a == 0 || a < std::abs(static_cast<int>(c))) {
        a = c;
        s = p / 4;
    } else {
        s = p / (2 * kPi) * std::asin(c / a);
    }
}
}  // namespace

float TweenFunction::linear(float t, float b, float c, float d) {
    return c * t / d + b;
}
float TweenFunction::quadEaseIn(float t, float b, float c, float d) {
    return powIn(t, b, c, d, 2);
}
float TweenFunction::quadEaseOut(float t, float b, float c, float d) {
    return powOut(t, b, c, d, 2);
}
float TweenFunction::quadEaseInOut(float t, float b, float c, float d) {
    return powInOut(t, b, c, d, 2);
}
float TweenFunction::cubicEaseIn(float t, float b, float c, float d) {
    return powIn(t, b, c, d, 3);
}
float TweenFunction::cubicEaseOut(float t, float b, float c, float d) {
    return powOut(t, b, c, d, 3);
}
float TweenFunction::cubicEaseInOut(float t, float b, float c, float d) {
    return powInOut(t, b, c, d, 3);
}
float TweenFunction::quartEaseIn(float t, float b, float c, float d) {
    return powIn(t, b, c, d, 4);
}
float TweenFunction::quartEaseOut(float t, float b, float c, float d) {
    return powOut(t, b, c, d, 4);
}
float TweenFunction::quartEaseInOut(float t, float b, float c, float d) {
    return powInOut(t, b, c, d, 4);
}
float TweenFunction::quintEaseIn(float t, float b, float c, float d) {
    return powIn(t, b, c, d, 5);
}
float TweenFunction::quintEaseOut(float t, float b, float c, float d) {
    return powOut(t, b, c, d, 5);
}
float TweenFunction::quintEaseInOut(float t, float b, float c, float d) {
    return powInOut(t, b, c, d, 5);
}

float TweenFunction::sineEaseIn(float t, float b, float c, float d) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}
float TweenFunction::sineEaseOut(float t, float b, float c, float d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}
float TweenFunction::sineEaseInOut(float t, float b, float c, float d) {
    // Half a cosine wave, flat at both ends and at b + c / 2 when t is half of d.
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}

float TweenFunction::expoEaseIn(float t, float b, float c, float d) {
    // 2^-10 is not 0, so without the test the curve would start about 0.001 c away from b.
    return t == 0 ? b : c * std::pow(2.0f, 10 * (t / d - 1)) + b;
}
float TweenFunction::expoEaseOut(float t, float b, float c, float d) {
    // The same remainder at the other end: the formula only reaches about 0.999 c, so the exact
    // end is returned directly.
    return t == d ? b + c : c * (-std::pow(2.0f, -10 * t / d) + 1) + b;
}
float TweenFunction::expoEaseInOut(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // The two halves meet at u = 1, where both formulas give b + c / 2.
    const float u = t / (d / 2);
    if (u < 1) return c / 2 * std::pow(2.0f, 10 * (u - 1)) + b;
    return c / 2 * (-std::pow(2.0f, -10 * (u - 1)) + 2) + b;
}

float TweenFunction::circEaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    // A quarter circle; u must stay within -1 and 1, or the root of a negative number gives NaN.
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}
float TweenFunction::circEaseOut(float t, float b, float c, float d) {
    const float u = t / d - 1;
    return c * std::sqrt(1 - u * u) + b;
}
float TweenFunction::circEaseInOut(float t, float b, float c, float d) {
    float u = t / (d / 2);
    if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
    u -= 2;
    return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
}

float TweenFunction::elasticEaseIn(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    float u = t / d;
    if (u == 1) return b + c;
    float s;
    elasticShape(c, d, a, p, s, 0.3f);
    u -= 1;
    // The factor 2^(10u) goes from about 0.001 to 1 as u goes from -1 to 0, so the swings grow
    // towards the end.
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u * d - s) * (2 * kPi) / p)) + b;
}
float TweenFunction::elasticEaseOut(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    const float u = t / d;
    if (u == 1) return b + c;
    float s;
    elasticShape(c, d, a, p, s, 0.3f);
    return a * std::pow(2.0f, -10 * u) * std::sin((u * d - s) * (2 * kPi) / p) + c + b;
}
float TweenFunction::elasticEaseInOut(float t, float b, float c, float d, float a, float p) {
    if (t == 0) return b;
    float u = t / (d / 2);
    if (u == 2) return b + c;
    float s;
    // The default period here is 0.45 d. When a equals c, both formulas below give b + c / 2 at u
    // = 0, so the curve has no jump at the midpoint.
    elasticShape(c, d, a, p, s, 0.3f * 1.5f);
    u -= 1;
    if (u < 0) return -0.5f * (a * std::pow(2.0f, 10 * u) * std::sin((u * d - s) * (2 * kPi) / p)) + b;
    return a * std::pow(2.0f, -10 * u) * std::sin((u * d - s) * (2 * kPi) / p) * 0.5f + c + b;
}

float TweenFunction::backEaseIn(float t, float b, float c, float d, float s) {
    // 0 stands for the default, so it cannot be used to ask for no overshoot. With 1.70158 the
    // curve first moves about 10 percent of c the wrong way.
    if (s == 0) s = 1.70158f;
    const float u = t / d;
    return c * u * u * ((s + 1) * u - s) + b;
}
float TweenFunction::backEaseOut(float t, float b, float c, float d, float s) {
    if (s == 0) s = 1.70158f;
    const float u = t / d - 1;
    return c * (u * u * ((s + 1) * u + s) + 1) + b;
}
float TweenFunction::backEaseInOut(float t, float b, float c, float d, float s) {
    if (s == 0) s = 1.70158f;
    // Each half covers only half the change; the larger s keeps the overshoot near 10 percent of
    // the whole c.
    s *= 1.525f;
    float u = t / (d / 2);
    if (u < 1) return c / 2 * (u * u * ((s + 1) * u - s)) + b;
    u -= 2;
    return c / 2 * (u * u * ((s + 1) * u + s) + 2) + b;
}

float TweenFunction::bounceEaseOut(float t, float b, float c, float d) {
    float u = t / d;
    // Four parabolas of the same steepness, 7.5625 = 2.75^2, so the first reaches 1 at u = 1 /
    // 2.75. The later ones are centred on 1.5, 2.25 and 2.625 over 2.75, with low points at 0.75,
    // 0.9375 and 0.984375, and each joins the next at 1. Changing one constant breaks the joins.
    if (u < 1 / 2.75f) return c * (7.5625f * u * u) + b;
    if (u < 2 / 2.75f) {
        u -= 1.5f / 2.75f;
        return c * (7.5625f * u * u + 0.75f) + b;
    }
    if (u < 2.5f / 2.75f) {
        u -= 2.25f / 2.75f;
        return c * (7.5625f * u * u + 0.9375f) + b;
    }
    u -= 2.625f / 2.75f;
    return c * (7.5625f * u * u + 0.984375f) + b;
}
float TweenFunction::bounceEaseIn(float t, float b, float c, float d) {
    // bounceEaseOut mirrored in time and value; it runs from 0 so that b is added only once.
    return c - bounceEaseOut(d - t, 0, c, d) + b;
}
float TweenFunction::bounceEaseInOut(float t, float b, float c, float d) {
    // Each half runs at double speed over half the change, and the second starts at c / 2, where
    // the first ends.
    if (t < d / 2) return bounceEaseIn(t * 2, 0, c, d) * 0.5f + b;
    return bounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float TweenFunction::tweenTo(float, float, float t, float d, TweenType type) {
    // The result is a fraction of the change for the caller to scale; back and elastic curves
    // leave the range 0 to 1 on the way.
    switch (type) {
        case Linear:
            return linear(t, 0, 1, d);
        case Sine_EaseIn:
            return sineEaseIn(t, 0, 1, d);
        case Sine_EaseOut:
            return sineEaseOut(t, 0, 1, d);
        case Quad_EaseIn:
            return quadEaseIn(t, 0, 1, d);
        case Quad_EaseOut:
            return quadEaseOut(t, 0, 1, d);
        case Quad_EaseInOut:
            return quadEaseInOut(t, 0, 1, d);
        case Cubic_EaseIn:
            return cubicEaseIn(t, 0, 1, d);
        case Cubic_EaseOut:
            return cubicEaseOut(t, 0, 1, d);
        case Cubic_EaseInOut:
            return cubicEaseInOut(t, 0, 1, d);
        case Quart_EaseIn:
            return quartEaseIn(t, 0, 1, d);
        case Quart_EaseOut:
            return quartEaseOut(t, 0, 1, d);
        case Quart_EaseInOut:
            return quartEaseInOut(t, 0, 1, d);
        case Quint_EaseIn:
            return quintEaseIn(t, 0, 1, d);
        case Quint_EaseOut:
            return quintEaseOut(t, 0, 1, d);
        case Quint_EaseInOut:
            return quintEaseInOut(t, 0, 1, d);
        case Expo_EaseIn:
            return expoEaseIn(t, 0, 1, d);
        case Expo_EaseOut:
            return expoEaseOut(t, 0, 1, d);
        case Expo_EaseInOut:
            return expoEaseInOut(t, 0, 1, d);
        case Circ_EaseIn:
            return circEaseIn(t, 0, 1, d);
        case Circ_EaseOut:
            return circEaseOut(t, 0, 1, d);
        case Circ_EaseInOut:
            return circEaseInOut(t, 0, 1, d);
        case Elastic_EaseIn:
            return elasticEaseIn(t, 0, 1, d, 0, 0);
        case Elastic_EaseOut:
            return elasticEaseOut(t, 0, 1, d, 0, 0);
        case Elastic_EaseInOut:
            return elasticEaseInOut(t, 0, 1, d, 0, 0);
        case Back_EaseIn:
            return backEaseIn(t, 0, 1, d, 0);
        case Back_EaseOut:
            return backEaseOut(t, 0, 1, d, 0);
        case Back_EaseInOut:
            return backEaseInOut(t, 0, 1, d, 0);
        case Bounce_EaseIn:
            return bounceEaseIn(t, 0, 1, d);
        case Bounce_EaseOut:
            return bounceEaseOut(t, 0, 1, d);
        case Bounce_EaseInOut:
            return bounceEaseInOut(t, 0, 1, d);
        // Sine_EaseInOut has no case of its own and lands here, together with values outside the
        // enum.
        default:
            return sineEaseInOut(t, 0, 1, d);
    }
}

}  // namespace qel
