#pragma once
// A guild's member list (command 23003): int16 n, then n member entries (user id, level, name,
// avatar, role, a value the client keeps), then the guild id. The members are owned by the reply.
#include <vector>

#include "Network/packet/CPacket.h"

class ItemMemberGuild;

class ReceiveGuildData : public CPacket {
  public:
    // Bytes of the smallest member entry: empty name and avatar.
    static constexpr int kMinEntryBytes = 17;

    ReceiveGuildData(const char* payload, int length);
    ~ReceiveGuildData() override;
    void readData();

    std::vector<ItemMemberGuild*> members;
    int guildId = 0;
};
