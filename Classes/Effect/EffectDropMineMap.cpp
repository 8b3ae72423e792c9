/*
 * Throws a mine drop to one side in three shrinking hops, lets it rest, then curves it to the HUD
 * counter of its kind. creatEff() prepares the icon, and creatEffFly() builds the whole path as
 * one sequence ending in the inherited arrival callback finish_.
 */
#include "Effect/EffectDropMineMap.h"

#include <cmath>
#include <cstdlib>

#include "Gui/CScaleSprite.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/Sequence.h"

void EffectDropMineMap::creatEff(const eng::Point& point, const std::string& itemId, int count, int layer) {
    // Stored before getNameIcon(), which takes no argument and has just the object's fields to go
    // by.
    itemId_ = itemId;
    const std::string icon = getNameIcon();
    visibleStorage(kind_);
    count_ = count;
    buildSprite(icon, point, layer, kind_ == kFriendlyPoint ? 1.35f : 0.5f, true);
}

float EffectDropMineMap::bounceDirection() {
    const long k = lrand48() % 3;
    const float sign = lrand48() % 2 == 1 ? 1.0f : -1.0f;
    // Gives a strength of 0.6, 0.8 or 1.0 with a random sign, so it is never zero and the drop
    // always moves sideways.
    return (k + 3) / 5.0f * sign;
}

void EffectDropMineMap::creatEffFly(eng::Node* node, void* data) {
    if (!node || !data) return;
    const eng::Point P = moveToTopLayer(node);
    const eng::Point D = getDesPosByType(kind_);
    eng::Size tile(64, 64);
    // This sprite is made just to be measured and is not added to any node; without the picture a
    // tile counts as 64 by 64.
    if (CScaleSprite* measure = CScaleSprite::create("mineMap/tile_size.png")) {
        tile = eng::Size(measure->getWidth(), measure->getHeight());
    }
    const float W = tile.width, H = tile.height;
    const float f = bounceDirection();
    // Heights use the unsigned strength, so the arc looks the same to the left and right. With a
    // 64 by 64 tile and f = -0.8, L1 lies 51.2 to the left of P and 25.6 below it.
    const float a = std::fabs(f);
    const eng::Point L1(P.x + W * f, P.y - 0.5f * H * a);
    const eng::Point L2(L1.x + 0.3f * W * f, L1.y);
    const eng::Point L3(L2.x + 0.16f * W * f, L2.y);
    auto bezier = [](float t, const eng::Point& c1, const eng::Point& c2, const eng::Point& end) {
        return eng::Ease::sineIn(eng::BezierTo::create(t, eng::BezierConfig{c1, c2, end}));
    };
    // The path is fixed at this moment, and finish_ is read here too, so it must be set before
    // this call.
    node->runAction(eng::Sequence::create(
        {bezier(0.5f, P, eng::Point(P.x + 0.3f * W * f, P.y + 0.5f * W * a), L1),
         bezier(0.3f, L1, eng::Point(L1.x + 0.15f * W * f, L1.y + 0.2f * H * a), L2),
         bezier(0.3f, L2, eng::Point(L2.x + 0.08f * W * f, L2.y + 0.1f * H * a), L3),
         eng::DelayTime::create(pauseBeforeFlight()),
         bezier(0.3f, L2, eng::Point(L2.x + (D.x - L2.x) * 3 / 4, L2.y + (D.y - L2.y) / 4), D),
         eng::CallFunc::create(static_cast<EffHarvestFly*>(this), finish_, this)}));
}
