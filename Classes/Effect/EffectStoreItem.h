#pragma once
// Flies any node along a curve to a point, then runs a call-back.
#include "engine/base/Point.h"

namespace eng {
class FiniteTimeAction;
class Node;
}  // namespace eng

class EffectStoreItem {
  public:
    static void play(eng::Node* node, const eng::Point& start, const eng::Point& end,
                     eng::FiniteTimeAction* callback);
};
