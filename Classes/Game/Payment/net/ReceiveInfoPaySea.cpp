/*
 * Reads the answer in payload order; the two calls whose results are dropped still consume an
 * int32 and a text, so the later fields stay aligned.
 */
#include "Game/Payment/net/ReceiveInfoPaySea.h"

ReceiveInfoPaySea::ReceiveInfoPaySea(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveInfoPaySea::readData() {
    parseHeader();
    kind = getString();
    transactionId = getString();
    price = getInt();
    type = getInt();
    url = getString();
    getInt();
    smsNumber = getInt();
    smsText = getString();
    textGuide = getString();
    getString();
    otpContext = getString();
}
