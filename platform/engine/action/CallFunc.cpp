/*
 * Stores either form of callback as one function that takes the node.
 */
#include "engine/action/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void(Node*)> fn) {
    auto* a = new CallFunc(std::move(fn));
    a->autorelease();
    return a;
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    return create(std::function<void(Node*)>([fn = std::move(fn)](Node*) {
        // The wrapper itself is never empty, so the wrapped function needs its own check.
        if (fn) fn();
    }));
}

void CallFunc::execute() {
    if (fn_) fn_(target_);
}

}  // namespace eng
