/*
 * Declares an action that runs several finite actions at once, built from a list, a vector or
 * plain arguments. The vector form of create does the work, and the other two only pack their
 * arguments for it.
 */
#pragma once
// Members together; it lasts as long as the longest.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace eng {

class Spawn : public FiniteTimeAction {
  public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    double advance(double dt) override;
    // Null when a member has no reverse.
    Spawn* reverse() const override;

  private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> actions_;
    // Sized in startWithTarget, one flag per entry of actions_.
    std::vector<bool> finished_;
    double elapsed_ = 0;
};

}  // namespace eng
