/*
 * Draws a sprite's quad cut down to the part that the percentage reveals. Percentage, midpoint and
 * change rate meet in shownFraction, and draw maps its rectangle of fractions onto a fresh quad
 * from the sprite. The timer holds a reference to the sprite and uses its texture, blend function
 * and program, but places the quad with its own transform.
 */
#include "engine/sprite/ProgressTimer.h"

#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"

namespace eng {
namespace {

// Colour is taken from `a` alone, which suffices because a sprite gives its four corners the same
// colour.
QuadVertex lerp(const QuadVertex& a, const QuadVertex& b, float t) {
    QuadVertex v = a;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

// The point at fractions (fx, fy) of a quad, bilinear over its corners.
QuadVertex at(const Quad& q, float fx, float fy) {
    return lerp(lerp(q.bl, q.br, fx), lerp(q.tl, q.tr, fx), fy);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

ProgressTimer::ProgressTimer() : ColorCapable(this) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    assignRetained(sprite_, sprite);
    // The size is copied only here; a later resize of the sprite doesn't reach the timer.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = percentage < 0 ? 0 : percentage > 100 ? 100 : percentage;
}

Rect ProgressTimer::shownFraction() const {
    float alpha = percentage_ / 100;
    // Along an axis that changes the shown length is alpha; along one that does not, all of it.
    float w = 1 - rate_.x * (1 - alpha);
    float h = 1 - rate_.y * (1 - alpha);
    // At 25 percent with midpoint (0, 0.5) and rate (1, 0), w is 0.25 and h is 1, giving (0, 0,
    // 0.25, 1). Midpoint x 1 would move the origin to 0.75, so the bar grows from the right.
    return Rect(midpoint_.x * (1 - w), midpoint_.y * (1 - h), w, h);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !sprite_ || percentage_ <= 0) return;
    Quad full = sprite_->makeQuad();
    Rect f = shownFraction();
    Quad q;
    q.bl = at(full, f.getMinX(), f.getMinY());
    q.br = at(full, f.getMaxX(), f.getMinY());
    q.tl = at(full, f.getMinX(), f.getMaxY());
    q.tr = at(full, f.getMaxX(), f.getMaxY());
    const Color3B& c = getDisplayedColor();
    uint8_t a = getDisplayedOpacity();
    for (QuadVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        // The sprite's colours are already premultiplied, so red, green and blue take the timer's
        // opacity as well as its colour: 200 with white at opacity 128 becomes 100.
        v->color = Color4B(static_cast<uint8_t>(v->color.r * c.r * a / (255 * 255)),
                           static_cast<uint8_t>(v->color.g * c.g * a / (255 * 255)),
                           static_cast<uint8_t>(v->color.b * c.b * a / (255 * 255)),
                           static_cast<uint8_t>(v->color.a * a / 255));
    }
    renderer->drawQuads(sprite_->getTexture(), &q, 1, nodeToWorld, sprite_->getBlendFunc(),
                        sprite_->getShaderProgram());
}

}  // namespace eng
