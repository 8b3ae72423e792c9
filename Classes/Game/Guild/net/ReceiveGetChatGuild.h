#pragma once
// The own guild's recent chat lines (chat command 23023): int16 n, then n chat records.
#include <vector>

#include "Game/Guild/ItemDataNotifyChat.h"
#include "Network/packet/CPacket.h"

class ReceiveGetChatGuild : public CPacket {
  public:
    ReceiveGetChatGuild(const char* payload, int length);
    void readData();

    std::vector<ItemDataNotifyChat> records;
};
