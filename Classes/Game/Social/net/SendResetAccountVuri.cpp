/*
 * Builds the unbinding request: the constructor sets the routing, then putData() writes the id and
 * packs it.
 */
#include "Game/Social/net/SendResetAccountVuri.h"

#include "Network/packet/CommandId.h"

SendResetAccountVuri::SendResetAccountVuri() : CPacket(1000) {
    setCommandId(cmd::kResetAccountVuri);
    setControllerId(1);
}

void SendResetAccountVuri::putData(const std::string& vuriUserId) {
    putString(vuriUserId);
    pack();
}
