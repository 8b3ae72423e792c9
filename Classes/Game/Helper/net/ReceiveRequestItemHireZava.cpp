/*
 * Reads the wait time, the item id, then three counts followed by three prices; a refused id is
 * cleared and its counts zeroed, but the prices stay.
 */
#include "Game/Helper/net/ReceiveRequestItemHireZava.h"

ReceiveRequestItemHireZava::ReceiveRequestItemHireZava(const char* payload, int length)
    : CPacket(payload, length) {}

void ReceiveRequestItemHireZava::readData() {
    parseHeader();
    timeWaitAction = static_cast<int>(getLong());
    itemId = getString();
    for (short& n : nums) n = static_cast<short>(getShort());
    for (short& p : prices) p = static_cast<short>(getShort());
    if (!itemId.empty() && !keepItemId(itemId, "helper's wanted item")) {
        itemId.clear();
        for (short& n : nums) n = 0;
    }
}
