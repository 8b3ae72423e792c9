#pragma once
// A plain node with colour and opacity (the base of colour-capable game nodes without a picture).
#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"

namespace eng {

class ColorNode : public Node, public ColorCapable {
  public:
    ColorNode() : ColorCapable(this) {}
    ENG_CREATE_FUNC(ColorNode)
};

}  // namespace eng
