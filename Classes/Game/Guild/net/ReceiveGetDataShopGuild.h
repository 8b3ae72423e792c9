#pragma once
// The guild shop's offers (command 23015): int16 n, then n entries (slot, item id, count, price,
// expiry, seller id, seller name, seller avatar), held by value.
#include <vector>

#include "Game/Guild/ItemShopGuild.h"
#include "Network/packet/CPacket.h"

class ReceiveGetDataShopGuild : public CPacket {
  public:
    // Bytes of the smallest entry: empty item id, name and avatar.
    static constexpr int kMinEntryBytes = 26;

    ReceiveGetDataShopGuild(const char* payload, int length);
    void readData();

    std::vector<ItemShopGuild> offers;
};
