#pragma once
// A layer filled with one colour: the window's size, or a given width and height.
#include "engine/base/Color.h"
#include "engine/node/BlendProtocol.h"
#include "engine/node/LayerRGBA.h"

namespace eng {

class LayerColor : public LayerRGBA, public BlendProtocol {
  public:
    ENG_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  protected:
    LayerColor() = default;

  private:
    BlendFunc blend_{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
};

}  // namespace eng
