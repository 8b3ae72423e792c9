/*
 * Builds the token request: the constructor sets the routing, then putData() writes the body and
 * packs it for sending.
 */
#include "Game/Social/net/SendAuthenTokenVuri.h"

#include "Network/packet/CommandId.h"

SendAuthenTokenVuri::SendAuthenTokenVuri() : CPacket(1000) {
    setCommandId(cmd::kAuthenTokenVuri);
    setControllerId(1);
}

void SendAuthenTokenVuri::putData(const std::string& accessToken) {
    putString(accessToken);
    pack();
}
