#pragma once
// A clipped band: what is added to it shows only inside its rectangle.
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace eng {
class ClippingNode;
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
    eng::ClippingNode* clip_ = nullptr;  // retained
    eng::Rect rect_;
};
