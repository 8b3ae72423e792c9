#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo(duration, degrees);
    a->autorelease();
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    float diff = std::fmod(end_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    // Start from the equivalent angle nearest the end, so the end is exactly the angle asked for.
    start_ = end_ - diff;
    delta_ = diff;
}

RotateTo* RotateTo::reverse() const {
    ENG_ASSERT(false, "rotate-to has no reverse");
    return nullptr;
}

}  // namespace eng
