#pragma once
// A picture drawn by code: between begin and end, nodes visited with getRenderer() draw into it; end
// turns what was drawn into the texture of its sprite. It renders in a GL context of its own; with
// no GL at all the picture stays transparent.
#include <memory>

#include "engine/node/Node.h"

namespace eng {

class GLContext;
class Renderer;
class Sprite;

class RenderTexture : public Node {
  public:
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;

    void begin() { beginWithClear(0, 0, 0, 0); }
    void beginWithClear(float r, float g, float b, float a);
    // The renderer to visit nodes with; valid between begin and end.
    Renderer* getRenderer() const { return renderer_.get(); }
    void end();
    Sprite* getSprite() const { return sprite_; }

  private:
    RenderTexture() = default;
    bool initWithSize(int width, int height);

    int width_ = 0, height_ = 0;
    std::unique_ptr<GLContext> context_;
    std::unique_ptr<Renderer> renderer_;
    GLContext* previous_ = nullptr;
    Sprite* sprite_ = nullptr;
};

}  // namespace eng
