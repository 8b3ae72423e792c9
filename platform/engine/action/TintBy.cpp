/*
 * Shifts a node's colour by the fraction t of signed channel deltas, measured from the colour read
 * at start.
 */
#include "engine/action/TintBy.h"

#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"

namespace eng {

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    auto* a = new TintBy(duration, deltaRed, deltaGreen, deltaBlue);
    a->autorelease();
    return a;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null for a node without colour support, which makes update return early.
    colored_ = dynamic_cast<ColorCapable*>(target);
    if (colored_) start_ = colored_->getColor();
}

void TintBy::update(float t) {
    if (!target_ || !colored_) return;
    // Computed from start_ each time, so byte rounding does not build up over frames. Red 200 with
    // delta 100 reaches 300 at t = 1 and is clamped to 255.
    colored_->setColor(Color3B(clampColorByte(start_.r + dr_ * t), clampColorByte(start_.g + dg_ * t),
                               clampColorByte(start_.b + db_ * t)));
}

TintBy* TintBy::reverse() const {
    return TintBy::create(duration_, -dr_, -dg_, -db_);
}

}  // namespace eng
