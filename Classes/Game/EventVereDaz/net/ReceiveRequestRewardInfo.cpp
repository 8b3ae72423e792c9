/*
 * Hands the body to readRewardLists, whose cap and item filters apply.
 */
#include "Game/EventVereDaz/net/ReceiveRequestRewardInfo.h"

#include "Game/EventVereDaz/net/VereDazWire.h"

void ReceiveRequestRewardInfo::readData() {
    parseHeader();
    tiers = veredaz::readRewardLists(*this);
}
