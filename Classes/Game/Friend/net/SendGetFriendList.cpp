/*
 * Writes the int before the text and packs last; swapping them would change the wire format.
 */
#include "Game/Friend/net/SendGetFriendList.h"

#include "Network/packet/CommandId.h"

SendGetFriendList::SendGetFriendList() : CPacket(1000) {
    setCommandId(cmd::kGetFriendList);
    setControllerId(1);
}

void SendGetFriendList::putData(int value, const std::string& text) {
    putInt(value);
    putString(text);
    pack();
}
