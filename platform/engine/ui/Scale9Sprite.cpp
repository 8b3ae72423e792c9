#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return createWithSpriteFrame(
        SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSizeInPixels())));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = new Scale9Sprite();
    s->initWithSpriteFrame(frame);
    s->autorelease();
    return s;
}

Scale9Sprite::Scale9Sprite() : ColorCapable(this) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    assignRetained(frame_, frame);
    Size size = getOriginalSize();
    insets_ = Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    setContentSize(size);
    return true;
}

Size Scale9Sprite::getOriginalSize() const {
    return frame_ ? frame_->getRect().size : Size();
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !frame_) return;
    Texture2D* texture = frame_->getTexture();
    Rect r = frame_->getRect();
    Size tex = texture ? texture->getContentSize() : Size(1, 1);
    Size size = getContentSize();
    // Column and row edges in the picture (from its top-left) and on the node (from the bottom-left).
    float sx[4] = {0, insets_.getMinX(), insets_.getMaxX(), r.size.width};
    float sy[4] = {0, insets_.getMinY(), insets_.getMaxY(), r.size.height};
    float left = sx[1], right = r.size.width - sx[2];
    float top = sy[1], bottom = r.size.height - sy[2];
    // Borders larger than the node shrink in proportion.
    float kx = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1;
    float ky = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1;
    float dx[4] = {0, left * kx, size.width - right * kx, size.width};
    float dy[4] = {size.height, size.height - top * ky, bottom * ky, 0};  // picture rows run downwards

    Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    Quad quads[9];
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Quad& q = quads[row * 3 + col];
            q.tl.x = q.bl.x = dx[col];
            q.tr.x = q.br.x = dx[col + 1];
            q.tl.y = q.tr.y = dy[row];
            q.bl.y = q.br.y = dy[row + 1];
            float u0 = (r.origin.x + sx[col]) / tex.width, u1 = (r.origin.x + sx[col + 1]) / tex.width;
            float v0 = (r.origin.y + sy[row]) / tex.height, v1 = (r.origin.y + sy[row + 1]) / tex.height;
            q.tl.u = q.bl.u = u0;
            q.tr.u = q.br.u = u1;
            q.tl.v = q.tr.v = v0;
            q.bl.v = q.br.v = v1;
            q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
        }
    }
    renderer->drawQuads(texture, quads, 9, nodeToWorld, blend_);
}

}  // namespace eng
