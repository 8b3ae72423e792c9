#pragma once
// Calls a function when reached. The target object need not be the node, nor reference counted;
// it must outlive the action.
#include <functional>

#include "engine/action/ActionInterval.h"

namespace eng {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void(Node*)> fn);
    static CallFunc* create(std::function<void()> fn);
    template <class T>
    static CallFunc* create(T* target, void (T::*fn)()) {
        return create(std::function<void(Node*)>([target, fn](Node*) { (target->*fn)(); }));
    }
    // Called with the node running the action.
    template <class T>
    static CallFunc* create(T* target, void (T::*fn)(Node*)) {
        return create(std::function<void(Node*)>([target, fn](Node* node) { (target->*fn)(node); }));
    }
    template <class T>
    static CallFunc* create(T* target, void (T::*fn)(Node*, void*), void* data) {
        return create(
            std::function<void(Node*)>([target, fn, data](Node* node) { (target->*fn)(node, data); }));
    }
    CallFunc* reverse() const override { return create(fn_); }

  private:
    explicit CallFunc(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    void execute() override;
    std::function<void(Node*)> fn_;
};

}  // namespace eng
