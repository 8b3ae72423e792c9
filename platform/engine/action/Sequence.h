#pragma once
// Members one after another. Time left over when a member ends goes to the next, so several members
// (zero-length ones, callbacks) can complete in one tick; each member reads its start values when it
// starts. Null members are skipped, so a trailing null terminator is harmless.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace eng {

class Sequence : public FiniteTimeAction {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    Sequence* reverse() const override;

  private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace eng
