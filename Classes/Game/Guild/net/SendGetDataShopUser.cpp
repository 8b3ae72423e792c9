/*
 * Builds the shop-records request; putData takes no arguments, since the body is constant.
 */
#include "Game/Guild/net/SendGetDataShopUser.h"

#include "Network/packet/CommandId.h"

SendGetDataShopUser::SendGetDataShopUser() : CPacket(8) {
    setCommandId(cmd::kGetDataShopUser);
    setControllerId(1);
}

void SendGetDataShopUser::putData() {
    putByte(111);
    pack();
}
