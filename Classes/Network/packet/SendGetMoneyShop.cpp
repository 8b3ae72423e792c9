#include "Network/packet/SendGetMoneyShop.h"

SendGetMoneyShop::SendGetMoneyShop() : CPacket(32) {
    setCommandId(23020);
    setControllerId(1);
}

void SendGetMoneyShop::putData(int slot) {
    putInt(slot);
    pack();
}
