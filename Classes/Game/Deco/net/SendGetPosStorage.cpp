/*
 * Fills the body with one text and packs it, without any arguments.
 */
#include "Game/Deco/net/SendGetPosStorage.h"

#include "Network/packet/CommandId.h"

SendGetPosStorage::SendGetPosStorage() : CPacket(1000) {
    setCommandId(cmd::kGetPosStorage);
    setControllerId(1);
}

void SendGetPosStorage::putData() {
    putString("");
    pack();
}
