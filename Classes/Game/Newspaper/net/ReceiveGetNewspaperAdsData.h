#pragma once
// Reply with the newspaper's discount offer (command 21002): item id, count, percent to pay, bought.
// An offer that could not be priced sanely (a count below 1 or a percent outside 0..100) is dropped.
// The reply owns its records until the newspaper takes them over.
#include <memory>
#include <vector>

#include "Game/Newspaper/NewspaperAdsItem.h"
#include "Network/packet/CPacket.h"

class ReceiveGetNewspaperAdsData : public CPacket {
  public:
    ReceiveGetNewspaperAdsData(const char* payload, int length);
    void readData();

    std::vector<std::unique_ptr<NewspaperAdsItem>> offers;
};
