/*
 * Fades opacity in a straight line from the value found at the start.
 */
#include "engine/action/FadeTo.h"

#include <cmath>

#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo(duration, opacity);
    a->autorelease();
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    colored_ = dynamic_cast<ColorCapable*>(target);
    if (colored_) start_ = colored_->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_ || !colored_) return;
    // The bytes are promoted to int before subtracting, so a fade from 255 to 0 has a difference
    // of -255.
    colored_->setOpacity(clampColorByte(start_ + (end_ - start_) * t));
}

}  // namespace eng
