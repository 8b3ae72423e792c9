/*
 * Reads the wheel's state in wire order, ending with a counted list of item ids.
 */
#include "Game/SpinCar/net/ReceiveGetSpinCar.h"

ReceiveGetSpinCar::ReceiveGetSpinCar(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetSpinCar::readData() {
    parseHeader();
    spinFree = getByte() != 0;
    rubiNeed = getInt();
    // The cast keeps the sign: a byte of 0xFF gives -1.
    numCurJack = static_cast<signed char>(getByte());
    goldJack = getInt();
    carArrives = getByte() != 0;
    // Each id is at least its two-byte length.
    const int n = boundedCount(getShort(), 2);
    for (int i = 0; i < n && !readPastEnd(); ++i) items.push_back(getString());
}
