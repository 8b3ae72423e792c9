#include "Network/packet/ReceiveNeedHelpOrder.h"

ReceiveNeedHelpOrder::ReceiveNeedHelpOrder(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveNeedHelpOrder::readData() {
    parseHeader();
    index = getByte();
}
