#include "Network/packet/SendCreatePassLockShop.h"

SendCreatePassLockShop::SendCreatePassLockShop() : CPacket(1000) {
    setCommandId(1060);
    setControllerId(1);
}

void SendCreatePassLockShop::putData(const std::string& password, char question, const std::string& answer) {
    putString(password);
    putByte(question);
    putString(answer);
    pack();
}
