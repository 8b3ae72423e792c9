/*
 * Builds the fruit tree request, whose body is a single text and takes no input.
 */
#include "Game/Production/net/SendGetFruitTreeData.h"

#include "Network/packet/CommandId.h"

SendGetFruitTreeData::SendGetFruitTreeData() : CPacket(1000) {
    setCommandId(cmd::kGetFruitTreeData);
    setControllerId(1);
}

void SendGetFruitTreeData::putData() {
    putString("");
    pack();
}
