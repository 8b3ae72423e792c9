#include "Game/Orders/net/ReceiveDataNewOrder.h"

ReceiveDataNewOrder::ReceiveDataNewOrder(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataNewOrder::readData() {
    parseHeader();
    json = getString();
    kind = static_cast<signed char>(getByte());
    slot = static_cast<signed char>(getByte());
    // A refusal may come as its header alone: it names no slot, and the manager takes the oldest asked.
    namesSlot = !readPastEnd();
}
