/*
 * Gives the node one eased Bezier action whose length grows with the distance, with the callback
 * chained behind it.
 */
#include "Effect/EffectStoreItem.h"

#include "Utility/ScreenUtils.h"
#include "engine/action/BezierTo.h"
#include "engine/action/Ease.h"
#include "engine/action/Sequence.h"
#include "engine/node/Node.h"

void EffectStoreItem::play(eng::Node* node, const eng::Point& S, const eng::Point& D,
                           eng::FiniteTimeAction* callback) {
    if (!node) return;
    const float scale = ScreenUtils::defaultScale();
    const float d = S.distance(D);
    // From S (400, 0) to D (0, 400) at scale 1, C is (100, 350) and the flight lasts about 0.57 s.
    const eng::Point C(D.x + (S.x - D.x) / 4, D.y + ((300 * scale + S.y) - D.y) / 2);
    eng::ActionInterval* flight =
        eng::Ease::sineIn(eng::BezierTo::create(d / 1000 / scale, eng::BezierConfig{S, C, D}));
    if (callback) {
        node->runAction(eng::Sequence::create(flight, callback));
    } else {
        node->runAction(flight);
    }
}
