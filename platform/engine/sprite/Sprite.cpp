/*
 * Builds one textured quad from a texture region or a sprite frame and hands it to the renderer.
 * The creation functions funnel into the init methods, which set the texture and then the
 * rectangle; a frame also brings rotation and a trim offset. These setters only store state, and
 * makeQuad derives positions, texture coordinates and colour from it at each call, so changes show
 * at the next draw. Texture, frame and program are held by reference count and released in the
 * destructor.
 */
#include "engine/sprite/Sprite.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/shader/GLProgram.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

namespace eng {
namespace {

// Runs `init` on a new sprite and deletes it on failure, so callers get a ready sprite or null. A
// successful one is autoreleased: whoever wants to keep it must retain it or add it to a parent.
template <class Init>
Sprite* make(Init init) {
    auto* sprite = new Sprite();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

Sprite* Sprite::create(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Checked here because initWithTexture with a rectangle accepts a null texture and would
    // succeed with a sprite without a picture.
    if (!texture) return nullptr;
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

Sprite::Sprite() : ColorCapable(this) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
    if (program_) program_->release();
}

bool Sprite::init() {
    // Succeeds without a picture and with zero size, so draw skips the sprite until it gets a
    // texture or a size.
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture) {
    // The rectangle comes from the texture's own size, so unlike the overloads below this one
    // can't do without a texture.
    if (!texture) return false;
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    initWithTexture(frame->getTexture(), frame->getRect());
    // Replaces the plain rectangle set above with the frame's rotation, untrimmed size and offset.
    setDisplayFrame(frame);
    return true;
}

std::string Sprite::describe() const {
    if (frame_ && !frame_->getName().empty()) return "frame=" + frame_->getName();
    if (texture_) return "texture=" + texture_->getDescription();
    return "nopicture";
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

void Sprite::setTexture(Texture2D* texture) {
    assignRetained(texture_, texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    setContentSize(untrimmedSize);
    // Puts the drawn area at the node's origin, which is right for an untrimmed picture;
    // setDisplayFrame moves it afterwards.
    vertexRect_ = Rect(Point(), rect.size);
    updateTexCoords(rect);
}

void Sprite::setTextureCoords(const Rect& rect) {
    rect_ = rect;
    // rectRotated_ is kept, so the new rectangle is read with the rotation set earlier.
    updateTexCoords(rect);
}

void Sprite::updateTexCoords(const Rect& rectInPoints) {
    texRect_ = rectInPoints;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    assignRetained(frame_, frame);
    setTexture(frame->getTexture());
    Rect rect = frame->getRect();
    // Must come before the offset is applied, since it resets the origin of vertexRect_.
    setTextureRect(rect, frame->isRotated(), frame->getOriginalSize());
    // A trimmed picture sits at its offset from the middle of the untrimmed one.
    Size original = frame->getOriginalSize();
    Point offset = frame->getOffset();
    // A 60x40 picture trimmed from 100x80 with offset (5, -10) starts at (20 + 5, 20 - 10) = (25,
    // 10).
    vertexRect_.origin = Point((original.width - rect.size.width) / 2 + offset.x,
                               (original.height - rect.size.height) / 2 + offset.y);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares texture and rectangle, not the pointers, so two frame objects for the same region
    // count as the same frame.
    return frame && frame_ && frame->getTexture() == frame_->getTexture() &&
           frame->getRect() == frame_->getRect();
}

void Sprite::setFlipX(bool flip) {
    flipX_ = flip;
}
void Sprite::setFlipY(bool flip) {
    flipY_ = flip;
}

void Sprite::setShaderProgram(GLProgram* program) {
    assignRetained(program_, program);
}

// Corner positions come from vertexRect_ and texture coordinates from texRect_. Flips exchange
// only texture coordinates, so the drawn area stays where it is.
Quad Sprite::makeQuad() const {
    Quad q;
    float x0 = vertexRect_.getMinX(), x1 = vertexRect_.getMaxX();
    float y0 = vertexRect_.getMinY(), y1 = vertexRect_.getMaxY();
    // A sprite without a picture but with a size is the placeholder over its whole content.
    if (!texture_) {
        x0 = 0, y0 = 0;
        x1 = getContentSize().width, y1 = getContentSize().height;
    }
    q.bl.x = q.tl.x = x0;
    q.br.x = q.tr.x = x1;
    q.bl.y = q.br.y = y0;
    q.tl.y = q.tr.y = y1;

    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v grows downwards on the texture
    if (texture_) {
        Size tex = texture_->getContentSize();
        // A texture without a size would divide by zero; the coordinates then stay at the full 0
        // to 1.
        if (tex.width > 0 && tex.height > 0) {
            // The rectangle holds the upright size, while a rotated region has its sides exchanged
            // on the texture. A 30x50 picture at (10, 20) of a 200x200 texture covers 50x30 there:
            // u 0.05 to 0.3, v 0.1 to 0.25.
            float w = rectRotated_ ? texRect_.size.height : texRect_.size.width;
            float h = rectRotated_ ? texRect_.size.width : texRect_.size.height;
            u0 = texRect_.origin.x / tex.width;
            u1 = (texRect_.origin.x + w) / tex.width;
            v0 = texRect_.origin.y / tex.height;
            v1 = (texRect_.origin.y + h) / tex.height;
        }
    }
    if (!rectRotated_) {
        if (flipX_) std::swap(u0, u1);
        if (flipY_) std::swap(v0, v1);
        q.tl.u = q.bl.u = u0;
        q.tr.u = q.br.u = u1;
        // The top corners take the smaller v because node y grows upwards and v downwards.
        q.tl.v = q.tr.v = v0;
        q.bl.v = q.br.v = v1;
    } else {
        // Stored turned a quarter clockwise: the picture's top-left is the region's top-right.
        if (flipX_) std::swap(v0, v1);
        // On a turned region the picture's width runs along v and its height along u, so each flip
        // exchanges the other pair than in the upright case.
        if (flipY_) std::swap(u0, u1);
        q.tl.u = u1, q.tl.v = v0;
        q.tr.u = u1, q.tr.v = v1;
        q.bl.u = u0, q.bl.v = v0;
        q.br.u = u0, q.br.v = v1;
    }

    Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    return q;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer) return;
    // A sprite with a size but no texture goes on with a null texture, which stands for the
    // placeholder.
    if (!texture_ && (getContentSize().width <= 0 || getContentSize().height <= 0)) return;
    Quad q = makeQuad();
    renderer->drawQuads(texture_, &q, 1, nodeToWorld, blend_, program_);
}

}  // namespace eng
