/*
 * The kSailInFishing request names the boat by its berth index, sent as one byte.
 */
#include "Game/Fishing/net/SendSailInFishing.h"

#include "Network/packet/CommandId.h"

SendSailInFishing::SendSailInFishing() : CPacket(1000) {
    setCommandId(cmd::kSailInFishing);
    setControllerId(1);
}

void SendSailInFishing::putData(int index) {
    putByte(index);
    pack();
}
