#pragma once
#include "engine/base/Color.h"

namespace eng {

// Nodes drawn with a blend function expose it here.
class BlendProtocol {
  public:
    virtual ~BlendProtocol() = default;
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual BlendFunc getBlendFunc() const = 0;
};

}  // namespace eng
