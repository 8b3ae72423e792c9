/*
 * Puts the owner's id ahead of the slot, because a slot number alone does not say whose stand is
 * meant.
 */
#include "Game/RoadShop/net/SendRequestBuyRoadsideItem.h"

#include "Network/packet/CommandId.h"

SendRequestBuyRoadsideItem::SendRequestBuyRoadsideItem() : CPacket(1000) {
    setCommandId(cmd::kBuyRoadsideItem);
    setControllerId(1);
}

void SendRequestBuyRoadsideItem::putData(int ownerId, char slot, bool boughtWithRuby) {
    putInt(ownerId);
    putByte(slot);
    putByte(boughtWithRuby ? 1 : 0);
    pack();
}
