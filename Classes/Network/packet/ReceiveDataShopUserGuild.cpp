/*
 * Reads a list of guild shop offers with their buyer's id, name and avatar.
 */
#include "Network/packet/ReceiveDataShopUserGuild.h"

#include "Network/packet/ListCount.h"

ReceiveDataShopUserGuild::ReceiveDataShopUserGuild(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveDataShopUserGuild::readData() {
    parseHeader();
    const int n = readListCount(*this, kMinEntryBytes);
    // The end of the data is checked before each entry, so the entry that runs into it is still
    // stored and the loop stops after it.
    for (int i = 0; i < n && !readPastEnd(); ++i) {
        ItemShopGuild offer;
        offer.slot = getInt();
        offer.itemId = getString();
        offer.num = getInt();
        offer.price = getInt();
        offer.timeExpired = getInt();
        offer.uIdBuyer = getInt();
        offer.setNameBuyer(getString());
        offer.avatarBuyer = getString();
        offers.push_back(offer);
    }
}
