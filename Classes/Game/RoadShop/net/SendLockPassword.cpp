/*
 * Serves each request that carries just a password; the command id tells them apart.
 */
#include "Game/RoadShop/net/SendLockPassword.h"

SendLockPassword::SendLockPassword(int command) : CPacket(1000) {
    setCommandId(command);
    setControllerId(1);
}

void SendLockPassword::putData(const std::string& password) {
    putString(password);
    pack();
}
