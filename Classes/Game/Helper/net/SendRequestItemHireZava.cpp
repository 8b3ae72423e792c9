/*
 * Writes the item id, a string, as the only field of the body and then packs.
 */
#include "Game/Helper/net/SendRequestItemHireZava.h"

#include "Network/packet/CommandId.h"

SendRequestItemHireZava::SendRequestItemHireZava() : CPacket(1000) {
    setCommandId(cmd::kRequestItemHireZava);
    setControllerId(1);
}

void SendRequestItemHireZava::putData(const std::string& itemId) {
    putString(itemId);
    pack();
}
