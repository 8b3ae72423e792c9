#pragma once
// The mine map's node: its grid and objects. The feature adds its own behaviour; until then it is an
// empty node.
#include "engine/node/Node.h"

class MineMap : public eng::Node {
  public:
    ENG_CREATE_FUNC(MineMap)
    using eng::Node::init;
    // Moves the map to the position it opens at.
    void viewDefaultPosition();
};
