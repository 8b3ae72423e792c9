/*
 * Reads the won item's id, then its count, after the header.
 */
#include "Game/SpinCar/net/ReceiveSpinCar.h"

ReceiveSpinCar::ReceiveSpinCar(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveSpinCar::readData() {
    parseHeader();
    itemId = getString();
    count = getInt();
}
