#pragma once
// A pushed chat record (chat command 23007): a message, or a member coming online or going offline.
#include "Game/Guild/ItemDataNotifyChat.h"
#include "Network/packet/CPacket.h"

class NotifyChatGuild : public CPacket {
  public:
    NotifyChatGuild(const char* payload, int length);
    void readData();

    ItemDataNotifyChat record;
};
