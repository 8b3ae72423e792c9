#pragma once
// Reply with the newspaper's listings (command 21001): the refresh seconds, the listings, then one
// help flag and level per listing. Listings of decorations with a timed effect are dropped. The reply
// owns its records and deletes them with itself.
#include <vector>

#include "Network/packet/CPacket.h"

class NewspaperItem;

class ReceiveGetNewspaperData : public CPacket {
  public:
    ReceiveGetNewspaperData(const char* payload, int length);
    ~ReceiveGetNewspaperData() override;
    void readData();

    int refreshSeconds = 0;
    std::vector<NewspaperItem*> listings;
};
