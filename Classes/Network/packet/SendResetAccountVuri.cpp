/*
 * Builds command 19040, whose whole body is the given user id as a string.
 */
#include "Network/packet/SendResetAccountVuri.h"

SendResetAccountVuri::SendResetAccountVuri() : CPacket(1000) {
    setCommandId(19040);
    setControllerId(1);
}

void SendResetAccountVuri::putData(const std::string& vuriUserId) {
    putString(vuriUserId);
    pack();
}
