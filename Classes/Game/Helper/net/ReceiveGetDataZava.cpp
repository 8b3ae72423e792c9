/*
 * Reads the helper's state in the order it was sent, then checks both item ids; a refused id is
 * cleared together with its counts, while times, prices and hire offers stay as read.
 */
#include "Game/Helper/net/ReceiveGetDataZava.h"

ReceiveGetDataZava::ReceiveGetDataZava(const char* payload, int length) : CPacket(payload, length) {}

void ReceiveGetDataZava::readData() {
    parseHeader();
    timeExpire = static_cast<int>(getLong());
    timeWaitAction = static_cast<int>(getLong());
    itemRequest = getString();
    for (short& n : nums) n = static_cast<short>(getShort());
    for (short& p : prices) p = static_cast<short>(getShort());
    itemStore = getString();
    numItemStore = static_cast<short>(getShort());
    hireFree = static_cast<char>(getByte());
    // Hire offers arrive interleaved, three ints per index, unlike nums and prices above, which
    // come as whole runs.
    for (int i = 0; i < kOffers; ++i) {
        priceRuby[i] = getInt();
        hours[i] = getInt();
        discount[i] = getInt();
    }
    // An unusable id is no item: nothing asked for, nothing held for the player.
    if (!itemRequest.empty() && !keepItemId(itemRequest, "helper's wanted item")) {
        itemRequest.clear();
        for (short& n : nums) n = 0;
    }
    if (!itemStore.empty() && !keepItemId(itemStore, "helper's found item")) {
        itemStore.clear();
        numItemStore = 0;
    }
}
