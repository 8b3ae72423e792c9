/*
 * Implements the idle motion of a cloud, its answer to a finger and the test of whether a sprite
 * is in view. The idle motion is two endless actions, one on scale and one on position; a touch
 * stops both, and the end of the touch starts them anew with fresh random values. The home point
 * must be stored with updateStartPos before the motion starts.
 */
#include "Game/MineBox/MineMapSprite.h"

#include <cstdlib>

#include "Game/CLayerPinchZoom.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {
// lrand48's range, 0 .. 2^31 - 1.
constexpr double kRandMax = 2147483647.0;
// Dividing by one more than the largest random value keeps the result below 1.
constexpr double kRandSpan = 2147483648.0;
}  // namespace

MineMapSprite* MineMapSprite::create(const std::string& frameName) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) return nullptr;
    auto* sprite = new MineMapSprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    sprite->setScale(1.0f);
    return sprite;
}

// Scales between 1 and a value from 0.8 to 1, each way in 1 to 2 s. The sway is at most 5% of the
// size: a width of 200 and dx = 0.04 move it 8 right, 16 left, then home. The closing MoveTo names
// startPos itself, so rounding cannot add up over the rounds.
void MineMapSprite::startAction() {
    const float s = static_cast<float>(lrand48() * 0.2 / kRandMax + 0.8);
    const float t1 = static_cast<float>(lrand48() / kRandSpan + 1);
    const float t2 = static_cast<float>(lrand48() / kRandSpan + 1);
    const float dx = static_cast<float>((2 * lrand48() / kRandSpan - 1) * 0.05);
    const float dy = static_cast<float>((2 * lrand48() / kRandSpan - 1) * 0.05);
    const float w = getWidth();
    const float h = getHeight();
    eng::Action* breath = eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(t1, s), eng::ScaleTo::create(t1, 1.0f)));
    breath->setTag(kBreathTag);
    eng::Action* sway = eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(t2 / 2, eng::Point(w * dx, h * dy)),
                              eng::MoveBy::create(t2, eng::Point(-2 * w * dx, -2 * h * dy)),
                              eng::MoveTo::create(t2 / 2, startPos)));
    sway->setTag(kSwayTag);
    runAction(breath);
    runAction(sway);
}

void MineMapSprite::onCloudTouch() {
    stopAllActions();
    runAction(eng::ScaleTo::create(0.06f, 1.2f));
}

// The drift restarts only after the scale is back at 1, so the two never change the scale
// together.
void MineMapSprite::onModelCancelTouch() {
    stopAllActions();
    runAction(eng::Sequence::create(eng::ScaleTo::create(0.12f, 1.0f),
                                    eng::CallFunc::create([this] { startAction(); })));
}

// Takes the nearest pinch-zoom layer above the sprite; without one it counts as visible. A box
// that just touches the view's edge is visible too, and the sprite's own scale is left out.
bool MineMapSprite::checkVisibleOnMap() const {
    const CLayerPinchZoom* layer = nullptr;
    for (const eng::Node* n = getParent(); n && !layer; n = n->getParent())
        layer = dynamic_cast<const CLayerPinchZoom*>(n);
    if (!layer) return true;
    const eng::Rect& view = layer->getViewArea();
    const eng::Size& size = getContentSize();
    const eng::Point& anchor = getAnchorPoint();
    const float left = getPosition().x - anchor.x * size.width;
    const float bottom = getPosition().y - anchor.y * size.height;
    return !(left + size.width < view.getMinX() || bottom + size.height < view.getMinY() ||
             left > view.getMaxX() || bottom > view.getMaxY());
}
