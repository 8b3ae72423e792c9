#include "Network/packet/ReceiveUseCardTelco.h"

ReceiveUseCardTelco::ReceiveUseCardTelco(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveUseCardTelco::readData() {
    parseHeader();
    kind = getString();
}
