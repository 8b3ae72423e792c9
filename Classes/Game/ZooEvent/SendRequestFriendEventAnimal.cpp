/*
 * Builds command 24008, which asks for a friend's zoo by user id.
 */
#include "Game/ZooEvent/SendRequestFriendEventAnimal.h"

SendRequestFriendEventAnimal::SendRequestFriendEventAnimal() : CPacket(1000) {
    setCommandId(24008);
    setControllerId(1);
}

void SendRequestFriendEventAnimal::putData(int userId) {
    putInt(userId);
    pack();
}
