/*
 * Builds the queueing request wholly from putData's arguments; bought goes out as one byte, so it
 * must fit in one.
 */
#include "Game/Production/net/SendEnqueueProduct.h"

#include "Network/packet/CommandId.h"

SendEnqueueProduct::SendEnqueueProduct() : CPacket(1000) {
    setCommandId(cmd::kEnqueueProduct);
    setControllerId(1);
}

void SendEnqueueProduct::putData(int machineId, const std::string& productId, int bought) {
    putInt(machineId);
    putString(productId);
    putByte(bought);
    pack();
}
