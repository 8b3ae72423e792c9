/*
 * Sends the id of the item to be found, as a string.
 */
#include "Game/Helper/SendRequestItemHireZava.h"

SendRequestItemHireZava::SendRequestItemHireZava() : CPacket(1000) {
    setCommandId(11012);
    setControllerId(1);
}

void SendRequestItemHireZava::putData(const std::string& itemId) {
    putString(itemId);
    pack();
}
