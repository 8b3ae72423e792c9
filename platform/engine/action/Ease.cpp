/*
 * Bends the progress of an interval action. The wrapper takes over the inner action's duration and
 * keeps the time itself, then sends each progress value through value() straight to the inner
 * update(), without using the inner advance().
 */
#include "engine/action/Ease.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kOvershoot = 1.70158f;
constexpr float kHalfPi = static_cast<float>(M_PI / 2);
}  // namespace

Ease::Ease(ActionInterval* action, Curve curve, float rate)
    : ActionInterval(action->getDuration()), inner_(action), curve_(curve), rate_(rate) {
    inner_->retain();
}

Ease::~Ease() {
    inner_->release();
}

Ease* Ease::create(ActionInterval* action, Curve curve, float rate) {
    if (!action) return nullptr;
    auto* e = new Ease(action, curve, rate);
    e->autorelease();
    return e;
}

Ease* Ease::easeIn(ActionInterval* action, float rate) {
    return create(action, Curve::In, rate);
}

Ease* Ease::easeOut(ActionInterval* action, float rate) {
    return create(action, Curve::Out, rate);
}

Ease* Ease::easeInOut(ActionInterval* action, float rate) {
    return create(action, Curve::InOut, rate);
}

float Ease::value(Curve curve, float t, float rate) {
    // Both ends are pinned before the switch, so the end state is exact; the ExponentialIn formula
    // alone would give about 0.001 at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Curve::In:
            return std::pow(t, rate);
        case Curve::Out:
            // A zero rate has no reciprocal, so the curve jumps straight to its end.
            return rate != 0 ? std::pow(t, 1 / rate) : 1;
        case Curve::InOut: {
            float u = t * 2;
            // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate);
        }
        case Curve::SineIn:
            return 1 - std::cos(t * kHalfPi);
        case Curve::SineOut:
            return std::sin(t * kHalfPi);
        case Curve::BackIn:
            // Dips below zero first: t = 0.3 gives about -0.08, which the inner update() must
            // accept.
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Curve::BackOut: {
            float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
        case Curve::ExponentialIn:
            return std::pow(2.0f, 10 * (t - 1));
    }
    return t;
}

void Ease::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Ease::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Ease::update(float t) {
    inner_->update(value(curve_, t, rate_));
}

}  // namespace eng
