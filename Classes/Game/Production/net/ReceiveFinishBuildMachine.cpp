/*
 * Reads the header, then three ints in wire order; the tile lets the reply handler pick the
 * waiting machine.
 */
#include "Game/Production/net/ReceiveFinishBuildMachine.h"

ReceiveFinishBuildMachine::ReceiveFinishBuildMachine(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveFinishBuildMachine::readData() {
    parseHeader();
    autoId = getInt();
    x = getInt();
    y = getInt();
}
