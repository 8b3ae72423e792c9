#pragma once
// A guild's member list (command 23003): int16 n, then n member entries (user id, level, name,
// avatar, role, a value the client keeps), then the guild id. The members are owned by the reply
// until the guild manager takes them over.
#include <memory>
#include <vector>

#include "Game/Guild/ItemMemberGuild.h"
#include "Network/packet/CPacket.h"

class ReceiveGuildData : public CPacket {
  public:
    // Bytes of the smallest member entry: empty name and avatar.
    static constexpr int kMinEntryBytes = 17;

    ReceiveGuildData(const char* payload, int length);
    void readData();

    std::vector<std::unique_ptr<ItemMemberGuild>> members;
    int guildId = 0;
};
