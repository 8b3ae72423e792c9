#pragma once
// A layer with colour and opacity (the base of the colour layer and of controls).
#include "engine/node/ColorCapable.h"
#include "engine/node/Layer.h"

namespace eng {

class LayerRGBA : public Layer, public ColorCapable {
  public:
    ENG_CREATE_FUNC(LayerRGBA)

  protected:
    LayerRGBA() : ColorCapable(this) {}
};

}  // namespace eng
