/*
 * Fills a chat record from the buffer in wire order; the type is masked to 0..255.
 */
#include "Game/Guild/ItemDataNotifyChat.h"

#include "Network/packet/MessageBuffer.h"

void ItemDataNotifyChat::readFrom(MessageBuffer& in) {
    senderId = in.getInt();
    type = in.getByte() & 0xFF;
    extra = in.getString();
    message = in.getString();
    time = in.getInt();
}
