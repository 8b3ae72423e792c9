/*
 * Reads the player's offers until the count or the payload runs out.
 */
#include "Game/Guild/net/ReceiveDataShopUserGuild.h"

#include "Network/packet/ListCount.h"

ReceiveDataShopUserGuild::ReceiveDataShopUserGuild(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveDataShopUserGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        ItemShopGuild offer;
        offer.readEntry(*this, true);
        // An offer whose id is not kept is cleaned but still added, so offers matches the entries
        // read.
        if (!offer.itemId.empty() && !keepItemId(offer.itemId, "guild shop offer")) offer.clean();
        offers.push_back(offer);
    }
}
