#include "Network/packet/SendGetDataShopUser.h"

SendGetDataShopUser::SendGetDataShopUser() : CPacket(8) {
    setCommandId(23021);
    setControllerId(1);
}

void SendGetDataShopUser::putData() {
    putByte(111);
    pack();
}
