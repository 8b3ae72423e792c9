#include "Game/net/ReceivePlaceObject.h"

ReceivePlaceObject::ReceivePlaceObject(const char* payload, int length) : CPacket(payload, length) {}

bool ReceivePlaceObject::readData() {
    parseHeader();
    autoId = getInt();
    x = getInt();
    y = getInt();
    return !readPastEnd();
}
