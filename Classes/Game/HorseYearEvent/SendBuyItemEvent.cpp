/*
 * Fills a request with command 22009 and controller 1; putData() writes the item before the count
 * and packs last.
 */
#include "Game/HorseYearEvent/SendBuyItemEvent.h"

SendBuyItemEvent::SendBuyItemEvent() : CPacket(1000) {
    setCommandId(22009);
    setControllerId(1);
}

void SendBuyItemEvent::putData(const std::string& item, int count) {
    putString(item);
    putInt(count);
    pack();
}
