#pragma once
#include "engine/node/Node.h"

namespace eng {

// The root of a running tree: the window's size, its lower-left corner at its position.
class Scene : public Node {
  public:
    ENG_CREATE_FUNC(Scene)
    bool init() override;

  protected:
    Scene();
};

}  // namespace eng
