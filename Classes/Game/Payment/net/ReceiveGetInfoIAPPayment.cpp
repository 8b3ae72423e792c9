/*
 * Reads the two JSON texts after the header and leaves them unparsed.
 */
#include "Game/Payment/net/ReceiveGetInfoIAPPayment.h"

ReceiveGetInfoIAPPayment::ReceiveGetInfoIAPPayment(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetInfoIAPPayment::readData() {
    parseHeader();
    rubyBySku = getString();
    goldBySku = getString();
}
