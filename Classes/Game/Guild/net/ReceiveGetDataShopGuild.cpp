/*
 * Reads the shop's offers until the count or the payload runs out.
 */
#include "Game/Guild/net/ReceiveGetDataShopGuild.h"

#include "Network/packet/ListCount.h"

ReceiveGetDataShopGuild::ReceiveGetDataShopGuild(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveGetDataShopGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        ItemShopGuild offer;
        offer.readEntry(*this, false);
        // An empty id skips the check; one that is not kept leaves a cleaned offer in the list.
        if (!offer.itemId.empty() && !keepItemId(offer.itemId, "guild shop offer")) offer.clean();
        offers.push_back(offer);
    }
}
