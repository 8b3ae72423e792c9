/*
 * Writes password, question number and answer in wire order; the two strings share a type, so
 * swapping them would still compile.
 */
#include "Game/RoadShop/net/SendCreatePassLockShop.h"

#include "Network/packet/CommandId.h"

SendCreatePassLockShop::SendCreatePassLockShop() : CPacket(1000) {
    setCommandId(cmd::kCreatePassLockShop);
    setControllerId(1);
}

void SendCreatePassLockShop::putData(const std::string& password, char question, const std::string& answer) {
    putString(password);
    putByte(question);
    putString(answer);
    pack();
}
