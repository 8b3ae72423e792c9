/*
 * Reads the helper's whole state from one packet. The values are told apart only by their place,
 * so the order and width of the reads must stay as they are.
 */
#include "Game/Helper/ReceiveGetDataZava.h"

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
    // Unlike the counts and prices above, which come as two separate runs, these three values
    // arrive together for each offer.
    for (int i = 0; i < kOffers; ++i) {
        priceRuby[i] = getInt();
        hours[i] = getInt();
        discount[i] = getInt();
    }
}
