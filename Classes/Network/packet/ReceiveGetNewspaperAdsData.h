#pragma once
// Reply with the newspaper's discount offer (command 21002): item id, count, percent to pay, bought.
// An offer that could not be priced sanely (a count below 1 or a percent outside 0..100) is dropped.
// The reply owns its records and deletes them with itself.
#include <vector>

#include "Network/packet/CPacket.h"

class NewspaperAdsItem;

class ReceiveGetNewspaperAdsData : public CPacket {
  public:
    ReceiveGetNewspaperAdsData(const char* payload, int length);
    ~ReceiveGetNewspaperAdsData() override;
    void readData();

    std::vector<NewspaperAdsItem*> offers;
};
