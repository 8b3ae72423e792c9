#pragma once
// A picture stretched to any size without stretching its border: the corners stay, the edges
// stretch along themselves and the middle both ways. The cap insets (the middle part, in points of
// the picture) default to its middle third.
#include <string>

#include "engine/base/Rect.h"
#include "engine/node/BlendProtocol.h"
#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"

namespace eng {

class SpriteFrame;

class Scale9Sprite : public Node, public ColorCapable, public BlendProtocol {
  public:
    // Null when the picture or frame is missing.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Scale9Sprite() override;
    bool initWithSpriteFrame(SpriteFrame* frame);

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The picture's own size.
    Size getOriginalSize() const;
    void setCapInsets(const Rect& insets) { insets_ = insets; }
    const Rect& getCapInsets() const { return insets_; }
    SpriteFrame* getSpriteFrame() const { return frame_; }

    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    Scale9Sprite();

    SpriteFrame* frame_ = nullptr;
    Rect insets_;
    BlendFunc blend_;
};

}  // namespace eng
