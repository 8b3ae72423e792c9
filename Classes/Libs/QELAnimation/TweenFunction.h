/*
 * Offers easing curves as stateless functions, callable one by one or through tweenTo with a
 * TweenType. The direct functions take a start value and a change and return the eased value,
 * while tweenTo returns a fraction of the change for the caller to apply.
 */
#pragma once
// The standard easing equations over (time, begin, change, duration), with a dispatch by type.
// The movement player eases with its own curves; these serve game code that wants a named easing.

namespace qel {

// Values follow from position, so inserting an entry shifts the later ones; Quad_EaseIn is 4. The
// sine group lists InOut before Out, unlike the other groups, so a curve cannot be found as group
// start plus a fixed step.
enum TweenType {
    Linear = 0,
    Sine_EaseIn,
    Sine_EaseInOut,
    Sine_EaseOut,
    Quad_EaseIn,
    Quad_EaseOut,
    Quad_EaseInOut,
    Cubic_EaseIn,
    Cubic_EaseOut,
    Cubic_EaseInOut,
    Quart_EaseIn,
    Quart_EaseOut,
    Quart_EaseInOut,
    Quint_EaseIn,
    Quint_EaseOut,
    Quint_EaseInOut,
    Expo_EaseIn,
    Expo_EaseOut,
    Expo_EaseInOut,
    Circ_EaseIn,
    Circ_EaseOut,
    Circ_EaseInOut,
    Elastic_EaseIn,
    Elastic_EaseOut,
    Elastic_EaseInOut,
    Back_EaseIn,
    Back_EaseOut,
    Back_EaseInOut,
    Bounce_EaseIn,
    Bounce_EaseOut,
    Bounce_EaseInOut
};

// Holds no data and needs no instance. d must not be 0, and t is expected within 0 to d; it is not
// clamped.
class TweenFunction {
  public:
    // The first two arguments are ignored: the easing of `type` at (t, 0, 1, d) with default shapes.
    static float tweenTo(float from, float change, float t, float d, TweenType type);

    static float linear(float t, float b, float c, float d);
    static float quadEaseIn(float t, float b, float c, float d);
    static float quadEaseOut(float t, float b, float c, float d);
    static float quadEaseInOut(float t, float b, float c, float d);
    static float cubicEaseIn(float t, float b, float c, float d);
    static float cubicEaseOut(float t, float b, float c, float d);
    static float cubicEaseInOut(float t, float b, float c, float d);
    static float quartEaseIn(float t, float b, float c, float d);
    static float quartEaseOut(float t, float b, float c, float d);
    static float quartEaseInOut(float t, float b, float c, float d);
    static float quintEaseIn(float t, float b, float c, float d);
    static float quintEaseOut(float t, float b, float c, float d);
    static float quintEaseInOut(float t, float b, float c, float d);
    static float sineEaseIn(float t, float b, float c, float d);
    static float sineEaseOut(float t, float b, float c, float d);
    static float sineEaseInOut(float t, float b, float c, float d);
    static float expoEaseIn(float t, float b, float c, float d);
    static float expoEaseOut(float t, float b, float c, float d);
    static float expoEaseInOut(float t, float b, float c, float d);
    static float circEaseIn(float t, float b, float c, float d);
    static float circEaseOut(float t, float b, float c, float d);
    static float circEaseInOut(float t, float b, float c, float d);
    // a is the amplitude and p the period in units of t. 0 picks the default for each: a = c, and
    // p = 0.3 d, or 0.45 d for elasticEaseInOut.
    static float elasticEaseIn(float t, float b, float c, float d, float a, float p);
    static float elasticEaseOut(float t, float b, float c, float d, float a, float p);
    static float elasticEaseInOut(float t, float b, float c, float d, float a, float p);
    // s sets how far the curve overshoots; 0 picks 1.70158.
    static float backEaseIn(float t, float b, float c, float d, float s);
    static float backEaseOut(float t, float b, float c, float d, float s);
    static float backEaseInOut(float t, float b, float c, float d, float s);
    static float bounceEaseIn(float t, float b, float c, float d);
    static float bounceEaseOut(float t, float b, float c, float d);
    static float bounceEaseInOut(float t, float b, float c, float d);
};

}  // namespace qel
