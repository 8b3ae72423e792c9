/*
 * Reads the two prices after the header; the order of reads is the wire order.
 */
#include "Game/SpinCar/net/ReceiveBuySpinCar.h"

ReceiveBuySpinCar::ReceiveBuySpinCar(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveBuySpinCar::readData() {
    parseHeader();
    pricePaid = getInt();
    nextPrice = getInt();
}
