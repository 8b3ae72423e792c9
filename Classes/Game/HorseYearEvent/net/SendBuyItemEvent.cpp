/*
 * Addresses the purchase request by command and controller; putData() writes the item, then the
 * count, and packs last.
 */
#include "Game/HorseYearEvent/net/SendBuyItemEvent.h"

#include "Network/packet/CommandId.h"

SendBuyItemEvent::SendBuyItemEvent() : CPacket(1000) {
    setCommandId(cmd::kBuyItemEvent);
    setControllerId(1);
}

void SendBuyItemEvent::putData(const std::string& item, int count) {
    putString(item);
    putInt(count);
    pack();
}
