#pragma once
// A chat message to the own guild on the chat socket (command 23022): string text.
#include <string>

#include "Network/packet/CPacket.h"

class SendMsgChat : public CPacket {
  public:
    SendMsgChat();
    void putData(const std::string& text);
};
