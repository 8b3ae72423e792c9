#pragma once
// A node that clips everything it draws to its own content box, also inside another clipping node:
// the clips intersect, and the outer one is back in force afterwards.
#include "engine/base/Rect.h"
#include "engine/node/Node.h"

class CClipNode : public eng::Node {
  public:
    ENG_CREATE_FUNC(CClipNode)
    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override;
    void beforeDraw();
    void afterDraw();
    // The content box in screen points: the world origin and the content size times every scale up
    // to the root.
    eng::Rect getViewRect() const;

  private:
    eng::Rect rectParentScissor;
    bool isScissorRestored = false;
};
