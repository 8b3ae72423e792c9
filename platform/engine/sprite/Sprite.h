#pragma once
// A picture on the node tree: a texture or a sprite frame, with flips, colour, opacity, a blend
// function and an optional shader program. Anchor (0.5, 0.5). A sprite whose picture is missing but
// which has a size draws the placeholder checker.
#include <string>

#include "engine/base/Rect.h"
#include "engine/node/BlendProtocol.h"
#include "engine/node/ColorCapable.h"
#include "engine/node/Node.h"
#include "engine/render/Quad.h"

namespace eng {

class GLProgram;
class SpriteFrame;
class Texture2D;

class Sprite : public Node, public ColorCapable, public BlendProtocol {
  public:
    ENG_CREATE_FUNC(Sprite)
    // Null when the file is missing or does not decode.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame cache has no such name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& file);

    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // Shows the rectangle (points) of the texture and sizes the sprite to it.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    // Changes only which part of the texture is shown; the size and the drawn area stay.
    void setTextureCoords(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    virtual void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The frame shown (null for a plain texture).
    SpriteFrame* displayFrame() const { return frame_; }

    void setFlipX(bool flip);
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip);
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(const BlendFunc& blend) override { blend_ = blend; }
    BlendFunc getBlendFunc() const override { return blend_; }
    void setShaderProgram(GLProgram* program);
    GLProgram* getShaderProgram() const { return program_; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    // The quad in node space with the displayed colour and opacity, as the renderer and batches
    // draw it.
    Quad makeQuad() const;

    // For node dumps: the frame by name, else the texture's file, else "nopicture" (drawn as the
    // missing-picture placeholder).
    std::string describe() const override;

  private:
    void updateTexCoords(const Rect& rectInPoints);

    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    GLProgram* program_ = nullptr;
    Rect rect_;  // shown part of the texture, points, y down from the texture's top
    bool rectRotated_ = false;
    Rect vertexRect_;  // drawn area in node space
    Rect texRect_;     // texture part behind the quad, points
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

}  // namespace eng
