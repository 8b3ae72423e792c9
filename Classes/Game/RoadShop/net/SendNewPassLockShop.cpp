/*
 * Writes the new password first and the current one second; both are strings, so swapped arguments
 * would compile unnoticed.
 */
#include "Game/RoadShop/net/SendNewPassLockShop.h"

#include "Network/packet/CommandId.h"

SendNewPassLockShop::SendNewPassLockShop() : CPacket(1000) {
    setCommandId(cmd::kNewPassLockShop);
    setControllerId(1);
}

void SendNewPassLockShop::putData(const std::string& newPassword, const std::string& oldPassword) {
    putString(newPassword);
    putString(oldPassword);
    pack();
}
