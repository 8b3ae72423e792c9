#pragma once
// A guild list (command 23001, and the search result 23050): int16 n, then n guild entries (id,
// name, level, member count, required level, logo), owned by the reply until the guild manager takes
// them over.
#include <memory>
#include <vector>

#include "Game/Guild/ItemObjectGuild.h"
#include "Network/packet/CPacket.h"

class ReceiveGetAllGuild : public CPacket {
  public:
    // Bytes of the smallest guild entry: an empty name.
    static constexpr int kMinEntryBytes = 20;

    ReceiveGetAllGuild(const char* payload, int length);
    void readData();

    std::vector<std::unique_ptr<ItemObjectGuild>> guilds;
};
