/*
 * Provides an off-screen canvas whose result a child sprite displays. Drawing belongs between
 * beginWithClear and end: the first makes this object's GL context current and opens a frame, the
 * second reads the pixels back, gives the sprite a new texture and restores the earlier context.
 * The context is kept for later passes, while the renderer lasts for one.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/gl/GLContext.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"

namespace eng {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(width, height)) {
        // Not yet autoreleased at this point, so a failed object is deleted directly.
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return false;
    width_ = width;
    height_ = height;
    // Zeroed pixels make the sprite fully transparent until the first pass ends.
    std::vector<uint8_t> clear(static_cast<size_t>(width) * height * 4, 0);
    auto* texture = new Texture2D();
    texture->initWithRgba(clear.data(), width, height);
    sprite_ = Sprite::createWithTexture(texture);
    texture->release();
    sprite_->setAnchorPoint(Point());
    addChild(sprite_);
    setContentSize(sprite_->getContentSize());
    return true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Remembered before the switch below, so that end can put it back.
    previous_ = GLContext::current();
    if (!context_) context_ = GLContext::create(width_, height_);
    if (context_) context_->makeCurrent();
    renderer_.reset(new Renderer(context_.get()));
    // The clear colour is premultiplied like the rest of the frame: red 1 at alpha 0.5 is passed
    // as 0.5.
    renderer_->beginFrame(Size(static_cast<float>(width_), static_cast<float>(height_)), 1, Point(),
                          Color4F(r * a, g * a, b * a, a));
}

void RenderTexture::end() {
    // Without a matching begin there is no renderer and nothing to finish.
    if (!renderer_) return;
    renderer_->endFrame();
    Image drawn;
    if (renderer_->readPixels(drawn, true)) {
        // The frame holds premultiplied colour; textures are made from straight alpha.
        std::vector<uint8_t>& px = drawn.getData();
        for (size_t i = 0; i < px.size(); i += 4) {
            unsigned a = px[i + 3];
            // Divides the alpha back out: 64 at alpha 128 becomes 127. The cap keeps a colour
            // above its alpha from wrapping round, and zero alpha gives black instead of a
            // division by zero.
            for (int c = 0; c < 3; ++c)
                px[i + c] = a ? static_cast<uint8_t>(std::min(255u, px[i + c] * 255u / a)) : 0;
        }
        auto* texture = new Texture2D();
        texture->initWithImage(drawn);
        sprite_->setTexture(texture);
        texture->release();
    }
    // The renderer is destroyed before the context is switched back, and the saved pointer is
    // cleared so that none is kept between passes.
    renderer_.reset();
    if (previous_) previous_->makeCurrent();
    previous_ = nullptr;
}

}  // namespace eng
