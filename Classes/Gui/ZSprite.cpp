/*
 * Creates autoreleased sprites, from a named frame or without one, and swaps their picture later
 * through the same fallback lookup.
 */
#include "Gui/ZSprite.h"

#include "engine/sprite/SpriteFrameCache.h"

namespace {
const char* const kFallback = "img_none.png";

eng::SpriteFrame* frameOrFallback(const std::string& name) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* frame = cache->spriteFrameByName(name);
    return frame ? frame : cache->spriteFrameByName(kFallback);
}
}  // namespace

ZSprite* ZSprite::create(const char* frameName) {
    // A null name is turned into an empty string first, because a std::string can't be built from
    // a null pointer.
    eng::SpriteFrame* frame = frameOrFallback(frameName ? frameName : "");
    if (!frame) return nullptr;
    auto* sprite = new ZSprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        // Not autoreleased yet, so it has to be deleted by hand.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

ZSprite* ZSprite::create() {
    auto* sprite = new ZSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

void ZSprite::replaceTexure(std::string frameName) {
    if (eng::SpriteFrame* frame = frameOrFallback(frameName)) setDisplayFrame(frame);
}
