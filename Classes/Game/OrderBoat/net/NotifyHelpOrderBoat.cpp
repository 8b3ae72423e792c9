#include "Game/OrderBoat/net/NotifyHelpOrderBoat.h"

NotifyHelpOrderBoat::NotifyHelpOrderBoat(const char* payload, int length) : CPacket(payload, length) {}

void NotifyHelpOrderBoat::readData() {
    parseHeader();
    index = getByte();
    friendId = getInt();
    friendName = getString();
}
