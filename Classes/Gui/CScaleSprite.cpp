/*
 * Creates sprites from cached frames and keeps two scales apart: callers set and read a logical
 * scale, while the engine holds that value times the image scale. Width and height come from the
 * engine's scale and so give the drawn size.
 */
#include "Gui/CScaleSprite.h"

#include <string>

#include "Utility/ScreenUtils.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"

namespace {
const char* const kFallback = "icon_none.png";
}

eng::SpriteFrame* CScaleSprite::frameOrIconNone(const std::string& name) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    eng::SpriteFrame* frame = cache->spriteFrameByName(name);
    if (!frame) frame = cache->spriteFrameByName(kFallback);
    // Reached when the fallback is missing too; the null is still returned, so callers must check
    // it.
    if (!frame) {
        const std::string text = "Khong co anh " + name;
        eng::MessageBox::show(text.c_str(), "Thong bao");
        eng::assertLog(false, text.c_str(), __FILE__, __LINE__);
    }
    return frame;
}

CScaleSprite* CScaleSprite::create(const char* frameName) {
    eng::SpriteFrame* frame = frameOrIconNone(frameName ? frameName : "");
    if (!frame) return nullptr;
    auto* sprite = new CScaleSprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    // Not a no-op: it puts the image scale on the new sprite, for example an engine scale of 0.5
    // when the image scale is 0.5.
    sprite->setScale(1.0f);
    return sprite;
}

void CScaleSprite::setScale(float scale) {
    eng::Sprite::setScale(scale * ScreenUtils::imageScale());
}

float CScaleSprite::getScale() const {
    return eng::Sprite::getScale() / ScreenUtils::imageScale();
}

void CScaleSprite::setScaleX(float scale) {
    eng::Sprite::setScaleX(scale * ScreenUtils::imageScale());
}

float CScaleSprite::getScaleX() const {
    return eng::Sprite::getScaleX() / ScreenUtils::imageScale();
}

void CScaleSprite::setScaleY(float scale) {
    eng::Sprite::setScaleY(scale * ScreenUtils::imageScale());
}

float CScaleSprite::getScaleY() const {
    return eng::Sprite::getScaleY() / ScreenUtils::imageScale();
}

// Calls the base getter on purpose, as the override divides the image scale out. A frame 100 wide
// at logical scale 2 and image scale 0.5 measures 100, not 200.
float CScaleSprite::getWidth() const {
    return getContentSize().width * eng::Sprite::getScaleX();
}

float CScaleSprite::getHeight() const {
    return getContentSize().height * eng::Sprite::getScaleY();
}

// Keeps the present picture if neither frame exists, and only logs the miss.
void CScaleSprite::replaceTexture(const char* frameName) {
    const std::string name = frameName ? frameName : "";
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    if (eng::SpriteFrame* frame = cache->spriteFrameByName(name)) {
        setDisplayFrame(frame);
        return;
    }
    if (eng::SpriteFrame* fallback = cache->spriteFrameByName(kFallback)) setDisplayFrame(fallback);
    eng::log("null sprite texture %s", name.c_str());
}
