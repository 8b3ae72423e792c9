/*
 * Reads the header and then the kind, its only field.
 */
#include "Game/Payment/net/ReceiveUseCardTelco.h"

ReceiveUseCardTelco::ReceiveUseCardTelco(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveUseCardTelco::readData() {
    parseHeader();
    kind = getString();
}
