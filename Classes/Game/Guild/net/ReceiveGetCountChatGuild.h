#pragma once
// The unread count of the guild chat (chat command 23024).
#include "Network/packet/CPacket.h"

class ReceiveGetCountChatGuild : public CPacket {
  public:
    ReceiveGetCountChatGuild(const char* payload, int length);
    void readData();

    int count = 0;
};
