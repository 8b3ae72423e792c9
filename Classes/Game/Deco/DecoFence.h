#pragma once
// A fence piece that joins its neighbours. The feature adds its own behaviour; until then it has the
// base behaviour.
#include "Game/Model.h"

class DecoFence : public Model {
  public:
    void updateLinkWithOther(const eng::Point& tile, bool join);
};
