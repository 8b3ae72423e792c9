/*
 * Reads the order list's text, then its kind as a signed byte.
 */
#include "Game/Orders/net/ReceiveDataOrderNpc.h"

ReceiveDataOrderNpc::ReceiveDataOrderNpc(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataOrderNpc::readData() {
    parseHeader();
    json = getString();
    kind = static_cast<signed char>(getByte());
}
