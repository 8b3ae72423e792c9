/*
 * The kBuildLobster body is x, y and then flip as 1 or 0, in that order.
 */
#include "Game/Fishing/net/SendBuildLobster.h"

#include "Network/packet/CommandId.h"

SendBuildLobster::SendBuildLobster() : CPacket(1000) {
    setCommandId(cmd::kBuildLobster);
    setControllerId(1);
}

void SendBuildLobster::putData(int x, int y, bool flip) {
    putInt(x);
    putInt(y);
    putByte(flip ? 1 : 0);
    pack();
}
