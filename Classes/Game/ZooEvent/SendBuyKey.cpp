/*
 * Builds the key pack purchase, command 24004, which carries no fields.
 */
#include "Game/ZooEvent/SendBuyKey.h"

SendBuyKey::SendBuyKey() : CPacket(1000) {
    setCommandId(24004);
    setControllerId(1);
}

void SendBuyKey::putData() {
    pack();
}
