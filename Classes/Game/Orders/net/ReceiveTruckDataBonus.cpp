#include "Game/Orders/net/ReceiveTruckDataBonus.h"

ReceiveTruckDataBonus::ReceiveTruckDataBonus(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveTruckDataBonus::readData() {
    parseHeader();
    ticket = getString();
}
