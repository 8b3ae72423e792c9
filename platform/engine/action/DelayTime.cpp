/*
 * Creates an autoreleased wait; the interval base does the timing.
 */
#include "engine/action/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime(duration);
    a->autorelease();
    return a;
}

}  // namespace eng
