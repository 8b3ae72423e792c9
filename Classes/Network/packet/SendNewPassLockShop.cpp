#include "Network/packet/SendNewPassLockShop.h"

SendNewPassLockShop::SendNewPassLockShop() : CPacket(1000) {
    setCommandId(1064);
    setControllerId(1);
}

void SendNewPassLockShop::putData(const std::string& newPassword, const std::string& oldPassword) {
    putString(newPassword);
    putString(oldPassword);
    pack();
}
