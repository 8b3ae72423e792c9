#pragma once
// The player's own offers with their buyers (command 23021): int16 n, then n entries (slot, item
// id, count, price, expiry, buyer id, buyer name, buyer avatar), held by value.
#include <vector>

#include "Game/Guild/ItemShopGuild.h"
#include "Network/packet/CPacket.h"

class ReceiveDataShopUserGuild : public CPacket {
  public:
    // Bytes of the smallest entry: empty item id, name and avatar.
    static constexpr int kMinEntryBytes = 26;

    ReceiveDataShopUserGuild(const char* payload, int length);
    void readData();

    std::vector<ItemShopGuild> offers;
};
