#include "Network/packet/SendMsgChat.h"

SendMsgChat::SendMsgChat() : CPacket(2048) {
    setCommandId(23022);
    setControllerId(1);
}

void SendMsgChat::putData(const std::string& text) {
    putString(text);
    pack();
}
