/*
 * Builds the collect request; the slot alone names the offer, without a guild id.
 */
#include "Game/Guild/net/SendGetMoneyShop.h"

#include "Network/packet/CommandId.h"

SendGetMoneyShop::SendGetMoneyShop() : CPacket(32) {
    setCommandId(cmd::kGetMoneyShopGuild);
    setControllerId(1);
}

void SendGetMoneyShop::putData(int slot) {
    putInt(slot);
    pack();
}
