/*
 * Reads the crate index, helper id and name in sending order, clipping the name to the player name
 * limit.
 */
#include "Game/OrderBoat/net/NotifyHelpOrderBoat.h"

#include "Utility/CStringUtils.h"

NotifyHelpOrderBoat::NotifyHelpOrderBoat(const char* payload, int length) : CPacket(payload, length) {}

void NotifyHelpOrderBoat::readData() {
    parseHeader();
    index = getByte();
    friendId = getInt();
    friendName = CStringUtils::clipText(getString(), CStringUtils::kPlayerNameBytes, "helper name");
}
