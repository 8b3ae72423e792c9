/*
 * Writes its one text and packs, needing nothing from the caller.
 */
#include "Game/Deco/net/SendGetDataMine.h"

#include "Network/packet/CommandId.h"

SendGetDataMine::SendGetDataMine() : CPacket(1000) {
    setCommandId(cmd::kGetDataMine);
    setControllerId(1);
}

void SendGetDataMine::putData() {
    putString("");
    pack();
}
