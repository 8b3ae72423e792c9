/*
 * Writes the choice as a short, then the account as a string, and finishes with pack.
 */
#include "Game/Setting/net/SendRequestVoteTillora.h"

#include "Network/packet/CommandId.h"

SendRequestVoteTillora::SendRequestVoteTillora() : CPacket(1000) {
    setCommandId(cmd::kVoteTillora);
    setControllerId(1);
}

void SendRequestVoteTillora::putData() {
    putShort(choice);
    putString(email);
    pack();
}
