#include "Game/net/ReceivePlaceObject.h"

ReceivePlaceObject::ReceivePlaceObject(const char* payload, int length) : CPacket(payload, length) {}

void ReceivePlaceObject::readData() {
    parseHeader();
    autoId = getInt();
    x = getInt();
    y = getInt();
}
