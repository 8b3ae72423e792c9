/*
 * Reads the header, then the server id and the house's tile in wire order.
 */
#include "Game/Production/net/ReceivePutNewAnimalInCoop.h"

ReceivePutNewAnimalInCoop::ReceivePutNewAnimalInCoop(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceivePutNewAnimalInCoop::readData() {
    parseHeader();
    autoId = getInt();
    x = getInt();
    y = getInt();
}
