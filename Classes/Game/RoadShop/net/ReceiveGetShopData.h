#pragma once
// Reply with the road-side shop of a farm (command 11002): the free-advert cooldown in seconds, then
// the slots. The reply owns its slot records until the road shop takes them over.
#include <memory>
#include <vector>

#include "Game/RoadShop/RoadShopItem.h"
#include "Network/packet/CPacket.h"

class ReceiveGetShopData : public CPacket {
  public:
    ReceiveGetShopData(const char* payload, int length);
    void readData();

    int freeAdSeconds = 0;
    std::vector<std::unique_ptr<RoadShopItem>> slots;
};
