#pragma once
// The join requests of the own guild (command 23012): int16 n, then n entries (user id, level,
// name, request second, avatar), owned by the reply.
#include <vector>

#include "Network/packet/CPacket.h"

class ItemRequireMember;

class ReceiveGetMemberJoinGuild : public CPacket {
  public:
    // Bytes of the smallest entry: empty name and avatar.
    static constexpr int kMinEntryBytes = 16;

    ReceiveGetMemberJoinGuild(const char* payload, int length);
    ~ReceiveGetMemberJoinGuild() override;
    void readData();

    std::vector<ItemRequireMember*> requests;
};
