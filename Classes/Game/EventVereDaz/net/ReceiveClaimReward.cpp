/*
 * Reads the header first, then the new week's first food.
 */
#include "Game/EventVereDaz/net/ReceiveClaimReward.h"

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveClaimReward::readData() {
    parseHeader();
    veredaz::readFood(*this, food, foodWeight);
}
