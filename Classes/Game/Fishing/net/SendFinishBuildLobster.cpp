/*
 * The kFinishBuildLobster request has no arguments, so putData writes a constant integer before
 * packing.
 */
#include "Game/Fishing/net/SendFinishBuildLobster.h"

#include "Network/packet/CommandId.h"

SendFinishBuildLobster::SendFinishBuildLobster() : CPacket(1000) {
    setCommandId(cmd::kFinishBuildLobster);
    setControllerId(1);
}

void SendFinishBuildLobster::putData() {
    putInt(111);
    pack();
}
