#include "Network/packet/SendGetFriendList.h"

SendGetFriendList::SendGetFriendList() : CPacket(1000) {
    setCommandId(12002);
    setControllerId(1);
}

void SendGetFriendList::putData(int value, const std::string& text) {
    putInt(value);
    putString(text);
    pack();
}
