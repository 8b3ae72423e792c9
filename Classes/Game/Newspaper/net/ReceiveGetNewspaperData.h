#pragma once
// Reply with the newspaper's listings (command 21001): the refresh seconds, the listings, then one
// help flag and level per listing. Listings of decorations with a timed effect are dropped. The reply
// owns its records until the newspaper takes them over.
#include <cstddef>
#include <memory>
#include <vector>

#include "Game/Newspaper/NewspaperItem.h"
#include "Network/packet/CPacket.h"

class ReceiveGetNewspaperData : public CPacket {
  public:
    // The newspaper lays out half a page and a cell for every listing: it keeps the first hundred (fifty
    // pages), not as many as a frame holds.
    static constexpr size_t kMaxListings = 100;

    ReceiveGetNewspaperData(const char* payload, int length);
    void readData();

    int refreshSeconds = 0;
    std::vector<std::unique_ptr<NewspaperItem>> listings;
};
