#include "Game/ZooEvent/net/SendGetEventAnimalData.h"

#include "Network/packet/CommandId.h"

SendGetEventAnimalData::SendGetEventAnimalData() : CPacket(1000) {
    setCommandId(cmd::kGetEventAnimalData);
    setControllerId(1);
}

void SendGetEventAnimalData::putData() {
    pack();
}
