/*
 * Builds a small unlabelled piece and chooses who takes it back on landing: the effect manager or
 * the base class.
 */
#include "Effect/EffDropSupFlyMineMap.h"

#include <cstdlib>

#include "Effect/EffectMgr.h"

void EffDropSupFlyMineMap::creatEff(const eng::Point& point, const std::string& itemId, int count,
                                    int layer) {
    itemId_ = itemId;
    const std::string icon = getNameIcon();
    visibleStorage(kind_);
    count_ = count;
    buildSprite(icon, point, layer, 0.4f, false);
}

// k runs from 0 to 14, so the size lies between 0.72 and 1.0; an odd pieceIndex makes it positive,
// an even one negative.
float EffDropSupFlyMineMap::bounceDirection() {
    const long k = lrand48() % 15;
    return (k + 36) / 50.0f * (pieceIndex % 2 == 1 ? 1.0f : -1.0f);
}

void EffDropSupFlyMineMap::finished(int kind) {
    if ((kind == kSilo || kind == kWare || kind == kGold || kind == kExp) && effMgr) {
        effMgr->releaseDropPiece(this);
        return;
    }
    EffHarvestFly::finished(kind);
}
