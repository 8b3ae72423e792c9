#include "Game/ZooEvent/net/SendRequestFriendEventAnimal.h"

#include "Network/packet/CommandId.h"

SendRequestFriendEventAnimal::SendRequestFriendEventAnimal() : CPacket(1000) {
    setCommandId(cmd::kFriendEventAnimal);
    setControllerId(1);
}

void SendRequestFriendEventAnimal::putData(int userId) {
    putInt(userId);
    pack();
}
