#include "Network/packet/SendEnqueueProduct.h"

SendEnqueueProduct::SendEnqueueProduct() : CPacket(1000) {
    setCommandId(5003);
    setControllerId(1);
}

void SendEnqueueProduct::putData(int machineId, const std::string& productId, int bought) {
    putInt(machineId);
    putString(productId);
    putByte(bought);
    pack();
}
