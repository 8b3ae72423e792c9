#include "Network/packet/SendRequestBuyRoadsideItem.h"

SendRequestBuyRoadsideItem::SendRequestBuyRoadsideItem() : CPacket(1000) {
    setCommandId(11003);
    setControllerId(1);
}

void SendRequestBuyRoadsideItem::putData(int ownerId, char slot, bool boughtWithRuby) {
    putInt(ownerId);
    putByte(slot);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
