#include "Network/packet/SendForgetPassShop.h"

SendForgetPassShop::SendForgetPassShop() : CPacket(1000) {
    setCommandId(1063);
    setControllerId(1);
}

void SendForgetPassShop::putData() {
    putByte(1);
    pack();
}
