/*
 * Takes the crate index from the byte that follows the header.
 */
#include "Game/OrderBoat/net/ReceiveNeedHelpOrder.h"

ReceiveNeedHelpOrder::ReceiveNeedHelpOrder(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveNeedHelpOrder::readData() {
    parseHeader();
    index = getByte();
}
