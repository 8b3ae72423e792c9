#pragma once
// The own guild's recent chat lines (chat command 23023): int16 n, then n chat records, owned by the
// reply and freed with it.
#include <vector>

#include "Network/packet/CPacket.h"

class ItemDataNotifyChat;

class ReceiveGetChatGuild : public CPacket {
  public:
    ReceiveGetChatGuild(const char* payload, int length);
    ~ReceiveGetChatGuild() override;
    void readData();

    std::vector<ItemDataNotifyChat*> records;
};
