#pragma once
// A growing pool of honey-smoke puffs; a puff that has finished is reused on whichever tree asks next.
#include <map>
#include <memory>

#include "Game/Honey/EffAniSmoke.h"
#include "engine/base/Point.h"

namespace eng {
class Node;
}

class EffAniSmokeMgr {
  public:
    // A free entry (moved under the parent) or a new one; none when the animation cannot be made.
    EffAniSmoke* createEff(eng::Node* parent);
    EffAniSmoke* playEffSmoke(eng::Node* parent, const eng::Point& point);

  private:
    std::map<int, std::unique_ptr<EffAniSmoke>> pool;
    int nextKey = 0;
};
