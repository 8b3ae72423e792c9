/*
 * The kQuickBuildLobster request carries no price or other argument, just one constant integer.
 */
#include "Game/Fishing/net/SendQuickBuildLobster.h"

#include "Network/packet/CommandId.h"

SendQuickBuildLobster::SendQuickBuildLobster() : CPacket(1000) {
    setCommandId(cmd::kQuickBuildLobster);
    setControllerId(1);
}

void SendQuickBuildLobster::putData() {
    putInt(111);
    pack();
}
