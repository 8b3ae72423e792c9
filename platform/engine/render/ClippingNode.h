#pragma once
// Draws its children only where its stencil node draws (texels with alpha above the threshold).
// Without a renderer the children are visited as usual, so the logic sees no difference.
#include "engine/node/Node.h"

namespace eng {

class ClippingNode : public Node {
  public:
    ENG_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }
    // 0 to 1; texels with alpha at or below it do not mark the stencil. Default 0.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

  private:
    Node* stencil_ = nullptr;
    float alphaThreshold_ = 0;
};

}  // namespace eng
