#include "Network/packet/SendRequestVoteTillora.h"

SendRequestVoteTillora::SendRequestVoteTillora() : CPacket(1000) {
    setCommandId(1014);
    setControllerId(1);
}

void SendRequestVoteTillora::putData() {
    putShort(choice);
    putString(email);
    pack();
}
