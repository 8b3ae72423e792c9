/*
 * Starts a flower with the configured nectar, or with none while the settings are not loaded, and
 * takes nectar and bee visits off its counts.
 */
#include "Game/Honey/BushFlowerObject.h"

#include "Game/Honey/HoneyConfig.h"
#include "Utility/Saturating.h"

BushFlowerObject::BushFlowerObject() {
    if (const BushFlower_Config* config = HoneyConfig::shared()->getBushFlowerConfig())
        nectar = config->nectarMax;
}

void BushFlowerObject::setData(int n, int b, int id) {
    nectar = n;
    bees = b;
    autoId = id;
}

bool BushFlowerObject::doGetNectar(int n) {
    nectar = sat::sub(nectar, n);
    return true;
}

void BushFlowerObject::doUnInteract() {
    // A surplus call leaves the count at none.
    if (interacting > 0) --interacting;
}
