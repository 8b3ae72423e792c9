/*
 * Reads the listings in two passes, as they are sent, then filters and caps them. Nothing may be
 * removed before both passes are done, since the second matches its data to the listings by
 * position.
 */
#include "Game/Newspaper/net/ReceiveGetNewspaperData.h"

#include <algorithm>
#include <utility>

#include "Game/Deco/DecoMgr.h"
#include "Utility/CStringUtils.h"
#include "engine/base/Log.h"

namespace {
// item id (empty), count, price, seller id, name, picture, then the help flag and the level
constexpr int kMinListingBytes = 2 + 2 + 4 + 4 + 2 + 2 + 1 + 4;
}  // namespace

ReceiveGetNewspaperData::ReceiveGetNewspaperData(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetNewspaperData::readData() {
    parseHeader();
    refreshSeconds = getInt();
    // The smallest listing takes 21 bytes over both passes: 16 here and 5 for its flag and level.
    const int count = boundedCount(getShort(), kMinListingBytes);
    for (int i = 0; i < count; ++i) {
        auto listing = std::make_unique<NewspaperItem>();
        listing->itemId = getString();
        // The cast restores the sign: 65535 becomes -1, which the cell treats as a batch that is
        // gone.
        listing->count = static_cast<short>(getShort());
        listing->price = getInt();
        listing->sellerId = getInt();
        listing->sellerName =
            CStringUtils::clipText(getString(), CStringUtils::kPlayerNameBytes, "seller name");
        listing->sellerPicture = getString();
        listings.push_back(std::move(listing));
    }
    for (const std::unique_ptr<NewspaperItem>& listing : listings) {
        listing->sellerNeedsHelp = getByte() != 0;
        listing->sellerLevel = getInt();
    }
    DecoMgr* deco = DecoMgr::shared();
    // Also true for an item id that keepItemId rejects, which is tested first so that DecoMgr is
    // not asked about it.
    auto timed = [this, deco](const std::unique_ptr<NewspaperItem>& listing) {
        return !keepItemId(listing->itemId, "listing") || deco->getDecoEff(listing->itemId) != nullptr;
    };
    listings.erase(std::remove_if(listings.begin(), listings.end(), timed), listings.end());
    // Counted after the filter: of 120 received with 15 removed, 105 remain and the last 5 are
    // cut.
    if (listings.size() > kMaxListings) {
        eng::log("newspaper: %zu listings past its %zu left out", listings.size() - kMaxListings,
                 kMaxListings);
        listings.resize(kMaxListings);
    }
    for (const std::unique_ptr<NewspaperItem>& listing : listings)
        eng::log("level paper %d", listing->sellerLevel);
}
