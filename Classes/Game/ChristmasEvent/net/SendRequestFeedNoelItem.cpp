/*
 * Builds request 22005: a byte for the ruby flag, then a short for the count, packed last.
 */
#include "Game/ChristmasEvent/net/SendRequestFeedNoelItem.h"

#include "Network/packet/CommandId.h"

SendRequestFeedNoelItem::SendRequestFeedNoelItem() : CPacket(1000) {
    setCommandId(cmd::kFeedNoelItem);
    setControllerId(1);
}

void SendRequestFeedNoelItem::putData(char boughtWithRuby, int count) {
    putByte(boughtWithRuby);
    putShort(count);
    pack();
}
