/*
 * Turns an absolute move into a relative one by working out the offset at the start.
 */
#include "engine/action/MoveTo.h"

#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Point& position) {
    auto* a = new MoveTo(duration, position);
    a->autorelease();
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_, which the base call has just read.
    delta_ = end_ - start_;
}

MoveTo* MoveTo::reverse() const {
    ENG_ASSERT(false, "move-to has no reverse");
    return nullptr;
}

}  // namespace eng
