/*
 * Reads the two texts after the header; their order must match the payload.
 */
#include "Game/Payment/net/ReceiveBuyItemGoogle.h"

ReceiveBuyItemGoogle::ReceiveBuyItemGoogle(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveBuyItemGoogle::readData() {
    parseHeader();
    first = getString();
    second = getString();
}
