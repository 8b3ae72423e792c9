/*
 * Takes one JSON text after the header and keeps it unparsed.
 */
#include "Game/Payment/net/ReceiveGetInfoPaymentUrl.h"

ReceiveGetInfoPaymentUrl::ReceiveGetInfoPaymentUrl(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetInfoPaymentUrl::readData() {
    parseHeader();
    json = getString();
}
