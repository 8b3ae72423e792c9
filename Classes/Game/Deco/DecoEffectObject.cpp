/*
 * Runs the production clock of one decoration: startTime marks the beginning of the running period
 * and numProduct counts what waits. init comes first, then countProductInit credits the periods
 * already past; afterwards makeProduct adds one product at a time and harvestProduct takes one.
 */
#include "Game/Deco/DecoEffectObject.h"

#include "Game.h"
#include "Game/Deco/DecoEffect.h"
#include "Network/GameClock.h"

void DecoEffectObject::init(const DecoEffect* effect, long long start) {
    decoEffect = effect;
    setStartTime(start);
    numProduct = 0;
    isInited = false;
}

bool DecoEffectObject::producing() const {
    // A period of 0 or less has no meaning; such a row never produces rather than dividing by zero.
    return decoEffect && decoEffect->isDecoEffProdcut() && decoEffect->time > 0;
}

void DecoEffectObject::countProductInit() {
    if (producing()) {
        const long long elapsed = GameClock::now() - startTime;
        if (elapsed > 0) {
            // With time 60, maxItem 3 and 130 seconds elapsed, made is 2 and startTime moves on by
            // 120, so the 10 seconds already spent count toward the next product.
            const long long made = elapsed / decoEffect->time;
            if (made < decoEffect->maxItem) {
                numProduct = static_cast<int>(made);
                startTime += made * decoEffect->time;
            } else {
                numProduct = decoEffect->maxItem;
                startTime = GameClock::now();
            }
        }
    }
    isInited = true;
}

bool DecoEffectObject::isCompleteProduce() const {
    return producing() && startTime + decoEffect->time < GameClock::now();
}

bool DecoEffectObject::makeProduct() {
    if (!producing() || numProduct >= decoEffect->maxItem || !isCompleteProduce()) return false;
    ++numProduct;
    startTime = GameClock::now();
    return true;
}

bool DecoEffectObject::canHarvest() const {
    return producing() && numProduct > 0;
}

bool DecoEffectObject::harvestProduct() {
    if (!canHarvest()) return false;
    // While full, makeProduct leaves startTime alone, so it is old by now; without this reset the
    // next product would come at once.
    if (numProduct >= decoEffect->maxItem) startTime = GameClock::now();
    --numProduct;
    return true;
}

long long DecoEffectObject::getTimeRemainCanHarvest() const {
    if (!producing() || numProduct > 0) return 0;
    return startTime + decoEffect->time - GameClock::now();
}

std::string DecoEffectObject::getIdItemEff() const {
    return decoEffect ? decoEffect->reward : std::string();
}
