/*
 * Builds request 22005: the ruby flag as one byte, then the count as a short.
 */
#include "Game/ChristmasEvent/SendRequestFeedNoelItem.h"

SendRequestFeedNoelItem::SendRequestFeedNoelItem() : CPacket(1000) {
    setCommandId(22005);
    setControllerId(1);
}

void SendRequestFeedNoelItem::putData(char boughtWithRuby, int count) {
    putByte(boughtWithRuby);
    putShort(count);
    pack();
}
