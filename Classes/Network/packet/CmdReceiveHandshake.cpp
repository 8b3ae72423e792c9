/*
 * Reads the handshake reply: the header first, then its single text.
 */
#include "Network/packet/CmdReceiveHandshake.h"

CmdReceiveHandshake::CmdReceiveHandshake(const char* payload, int length) : CPacket(payload, length) {}

void CmdReceiveHandshake::readData() {
    parseHeader();
    text = getString();
}
