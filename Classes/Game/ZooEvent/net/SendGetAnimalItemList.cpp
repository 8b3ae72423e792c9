#include "Game/ZooEvent/net/SendGetAnimalItemList.h"

#include "Network/packet/CommandId.h"

SendGetAnimalItemList::SendGetAnimalItemList() : CPacket(1000) {
    setCommandId(cmd::kGetAnimalItemList);
    setControllerId(1);
}

void SendGetAnimalItemList::putData() {
    pack();
}
