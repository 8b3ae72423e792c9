/*
 * Reads the newspaper in two passes, the listings and then a block of help flags and levels
 * matched to them by position, and finally drops the listings whose item has a decoration effect.
 */
#include "Network/packet/ReceiveGetNewspaperData.h"

#include <algorithm>

#include "Game/Deco/DecoMgr.h"
#include "Game/Newspaper/NewspaperItem.h"
#include "engine/base/Log.h"

namespace {
// item id (empty), count, price, seller id, name, picture, then the help flag and the level
constexpr int kMinListingBytes = 2 + 2 + 4 + 4 + 2 + 2 + 1 + 4;
}  // namespace

ReceiveGetNewspaperData::ReceiveGetNewspaperData(const char* payload, int length)
    : CPacket(payload, length) {}

ReceiveGetNewspaperData::~ReceiveGetNewspaperData() {
    for (NewspaperItem* listing : listings) delete listing;
    listings.clear();
}

void ReceiveGetNewspaperData::readData() {
    parseHeader();
    refreshSeconds = getInt();
    // The minimum of 21 bytes covers both blocks: 16 in the listing itself and 5 in the flag and
    // level block.
    const int count = boundedCount(getShort(), kMinListingBytes);
    for (int i = 0; i < count; ++i) {
        auto* listing = new NewspaperItem();
        listing->itemId = getString();
        listing->count = static_cast<short>(getShort());
        listing->price = getInt();
        listing->sellerId = getInt();
        listing->sellerName = getString();
        listing->sellerPicture = getString();
        listings.push_back(listing);
    }
    // This pass must run before any listing is removed, or the flags and levels would land on the
    // wrong sellers.
    for (NewspaperItem* listing : listings) {
        listing->sellerNeedsHelp = getByte() != 0;
        listing->sellerLevel = getInt();
        eng::log("level paper %d", listing->sellerLevel);
    }
    DecoMgr* deco = DecoMgr::shared();
    // Deletes the record as it rejects it; remove_if calls this once per listing, so none is
    // deleted twice.
    auto timed = [deco](NewspaperItem* listing) {
        if (!deco->getDecoEff(listing->itemId)) return false;
        delete listing;
        return true;
    };
    // The erase is needed because remove_if leaves stale pointers at the tail, which the
    // destructor would delete again.
    listings.erase(std::remove_if(listings.begin(), listings.end(), timed), listings.end());
}
