/*
 * Reads a list of guild shop offers with their seller's id, name and avatar.
 */
#include "Network/packet/ReceiveGetDataShopGuild.h"

#include "Network/packet/ListCount.h"

ReceiveGetDataShopGuild::ReceiveGetDataShopGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataShopGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    // Checked before each entry, not after: an entry cut short by the end of the data is still
    // added, and no further one is started.
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        ItemShopGuild offer;
        offer.slot = getInt();
        offer.itemId = getString();
        offer.num = getInt();
        offer.price = getInt();
        offer.timeExpired = getInt();
        offer.uIdSeller = getInt();
        offer.setNameSeller(getString());
        offer.avatarSeller = getString();
        offers.push_back(offer);
    }
}
