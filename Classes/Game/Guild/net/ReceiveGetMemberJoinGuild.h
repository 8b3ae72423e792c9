#pragma once
// The join requests of the own guild (command 23012): int16 n, then n entries (user id, level,
// name, request second, avatar), owned by the reply until the guild manager takes them over.
#include <memory>
#include <vector>

#include "Game/Guild/ItemRequireMember.h"
#include "Network/packet/CPacket.h"

class ReceiveGetMemberJoinGuild : public CPacket {
  public:
    // Bytes of the smallest entry: empty name and avatar.
    static constexpr int kMinEntryBytes = 16;

    ReceiveGetMemberJoinGuild(const char* payload, int length);
    void readData();

    std::vector<std::unique_ptr<ItemRequireMember>> requests;
};
