/*
 * Empties a gift box's rewards, leaving its other fields alone.
 */
#include "Game/Payment/ObjectItemBoxGift.h"

#include "Game/Hud/ObjectItemGift.h"

void ObjectItemBoxGift::clean() {
    for (ObjectItemGift* gift : gifts) delete gift;
    gifts.clear();
}
