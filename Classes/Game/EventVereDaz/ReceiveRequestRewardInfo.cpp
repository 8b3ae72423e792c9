/*
 * Fills the reward tiers from the lists after the header.
 */
#include "Game/EventVereDaz/ReceiveRequestRewardInfo.h"

#include "Game/EventVereDaz/VereDazWire.h"

void ReceiveRequestRewardInfo::readData() {
    parseHeader();
    tiers = veredaz::readRewardLists(*this);
}
