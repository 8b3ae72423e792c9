#pragma once
// An ordered, retaining set of touches: the argument of the multi-touch callbacks. Its first
// element is "the touch" of single-finger handlers.
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace eng {

class Touch;

class TouchSet : public Ref {
  public:
    TouchSet() = default;
    ~TouchSet() override;
    static TouchSet* create();

    void addObject(Touch* touch);
    void removeObject(Touch* touch);
    void removeAllObjects();
    bool containsObject(const Touch* touch) const;
    size_t count() const { return touches_.size(); }
    // The first touch, or null.
    Touch* anyObject() const { return touches_.empty() ? nullptr : touches_.front(); }

    std::vector<Touch*>::const_iterator begin() const { return touches_.begin(); }
    std::vector<Touch*>::const_iterator end() const { return touches_.end(); }

  private:
    std::vector<Touch*> touches_;
};

}  // namespace eng
