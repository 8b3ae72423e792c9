/*
 * The kQuickSailIn request carries the berth index as one byte, without a price.
 */
#include "Game/Fishing/net/SendQuickSailIn.h"

#include "Network/packet/CommandId.h"

SendQuickSailIn::SendQuickSailIn() : CPacket(1000) {
    setCommandId(cmd::kQuickSailIn);
    setControllerId(1);
}

void SendQuickSailIn::putData(int index) {
    putByte(index);
    pack();
}
