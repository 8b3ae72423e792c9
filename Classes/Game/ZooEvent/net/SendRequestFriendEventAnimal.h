#pragma once
// Asks for the zoo state of the farm being shown (command 24008): its owner's user id.
#include "Network/packet/CPacket.h"

class SendRequestFriendEventAnimal : public CPacket {
  public:
    SendRequestFriendEventAnimal();
    void putData(int userId);
};
