#include "Game/Payment/net/ReceiveReceiptAppleValidate.h"

ReceiveReceiptAppleValidate::ReceiveReceiptAppleValidate(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveReceiptAppleValidate::readData() {
    parseHeader();
    // A text is at least its 16-bit length; a count the bytes cannot hold marks the reply short.
    int n = boundedCount(getInt(), 2);
    for (int i = 0; i < n; ++i) texts.push_back(getString());
}
