/*
 * Builds a chat message; the body is the text alone, with no guild id.
 */
#include "Game/Guild/net/SendMsgChat.h"

#include "Network/packet/CommandId.h"

SendMsgChat::SendMsgChat() : CPacket(2048) {
    setCommandId(cmd::chat::kMsgChat);
    setControllerId(1);
}

void SendMsgChat::putData(const std::string& text) {
    putString(text);
    pack();
}
