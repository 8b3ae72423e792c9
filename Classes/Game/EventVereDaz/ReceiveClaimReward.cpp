/*
 * Takes the food and its weight from behind the header.
 */
#include "Game/EventVereDaz/ReceiveClaimReward.h"

#include "Game/EventVereDaz/VereDazWire.h"

void ReceiveClaimReward::readData() {
    parseHeader();
    veredaz::readFood(*this, food, foodWeight);
}
