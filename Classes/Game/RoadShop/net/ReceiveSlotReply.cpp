#include "Game/RoadShop/net/ReceiveSlotReply.h"

ReceiveSlotReply::ReceiveSlotReply(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSlotReply::readData() {
    parseHeader();
    slot = getByte();
    // A refusal may come as its header alone: it names no slot.
    namesSlot = !readPastEnd();
}
