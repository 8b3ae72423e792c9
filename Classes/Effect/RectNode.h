#pragma once
// A clipped band: what is added to it shows only inside its rectangle.
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ClippingNode.h"

namespace eng {
class Node;
}  // namespace eng

class RectNode : public eng::Ref {
  public:
    ~RectNode() override;
    void initRect(const eng::Point& point, const eng::Rect& rect);
    virtual void addChild(eng::Node* node);
    void setPosition(const eng::Point& point);
    void setParent(eng::Node* parent);
    const eng::Rect& getRect() const { return rect_; }

  private:
    eng::RefPtr<eng::ClippingNode> clip_;
    eng::Rect rect_;
};
