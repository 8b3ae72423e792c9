/*
 * Keeps a frame's measures in pixels and divides them by the director's content scale factor on
 * each call, so the values in points follow a later change of the factor.
 */
#include "engine/sprite/SpriteFrame.h"

#include "engine/director/Director.h"
#include "engine/texture/Texture2D.h"

namespace eng {
namespace {

float scale() {
    return Director::getInstance()->getContentScaleFactor();
}

}  // namespace

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    // A plain rectangle counts as an untrimmed, unturned picture, so its original size is the
    // rectangle's own.
    return createWithTexture(texture, rectInPixels, false, Point(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                            const Point& offsetInPixels, const Size& originalSizeInPixels) {
    auto* frame = new SpriteFrame();
    assignRetained(frame->texture_, texture);
    frame->rectInPixels_ = rectInPixels;
    frame->rotated_ = rotated;
    frame->offsetInPixels_ = offsetInPixels;
    frame->originalSizeInPixels_ = originalSizeInPixels;
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

Rect SpriteFrame::getRect() const {
    // At a factor of 2, a 64 x 32 pixel rectangle at (128, 0) becomes 32 x 16 points at (64, 0).
    float s = scale();
    return Rect(rectInPixels_.origin / s, rectInPixels_.size / s);
}

Point SpriteFrame::getOffset() const {
    return offsetInPixels_ / scale();
}

Size SpriteFrame::getOriginalSize() const {
    return originalSizeInPixels_ / scale();
}

}  // namespace eng
