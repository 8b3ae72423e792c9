/*
 * Keeps a growable list of quads for one texture and passes it to the renderer in a single call,
 * with capacity_ as the limit that updateQuad raises when an append finds the list full.
 */
#include "engine/texture/TextureAtlas.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/texture/Texture2D.h"

namespace eng {

TextureAtlas* TextureAtlas::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* atlas = new TextureAtlas();
    atlas->setTexture(texture);
    atlas->resizeCapacity(capacity);
    atlas->autorelease();
    return atlas;
}

TextureAtlas::~TextureAtlas() {
    if (texture_) texture_->release();
}

bool TextureAtlas::resizeCapacity(size_t capacity) {
    if (capacity > kMaxCapacity) return false;
    capacity_ = capacity;
    // Shrinking below the current total drops the quads at the end.
    if (quads_.size() > capacity_) quads_.resize(capacity_);
    quads_.reserve(capacity_);
    return true;
}

bool TextureAtlas::updateQuad(const Quad& quad, size_t index) {
    if (index > quads_.size()) return false;
    if (index == quads_.size()) {
        // Doubles with a floor of 4: a capacity of 0, which doubling alone could not raise, goes
        // to 4, then 8, then 16.
        if (quads_.size() == capacity_ && !resizeCapacity(std::max<size_t>(4, capacity_ * 2))) return false;
        quads_.push_back(quad);
        return true;
    }
    quads_[index] = quad;
    return true;
}

void TextureAtlas::setTexture(Texture2D* texture) {
    assignRetained(texture_, texture);
}

void TextureAtlas::drawNumberOfQuads(Renderer* renderer, size_t n, const AffineTransform& nodeToWorld,
                                     const BlendFunc& blend, GLProgram* program) const {
    if (!renderer) return;
    renderer->drawQuads(texture_, quads_.data(), std::min(n, quads_.size()), nodeToWorld, blend, program);
}

}  // namespace eng
