#pragma once
// Reply with the road-side shop of a farm (command 11002): the free-advert cooldown in seconds, then
// the slots. The reply owns its slot records and deletes them with itself.
#include <vector>

#include "Network/packet/CPacket.h"

class RoadShopItem;

class ReceiveGetShopData : public CPacket {
  public:
    ReceiveGetShopData(const char* payload, int length);
    ~ReceiveGetShopData() override;
    void readData();

    int freeAdSeconds = 0;
    std::vector<RoadShopItem*> slots;
};
