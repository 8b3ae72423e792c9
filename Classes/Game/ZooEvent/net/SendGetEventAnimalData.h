#pragma once
// Asks for the zoo event's state, keys and animals (command 24001); empty body.
#include "Network/packet/CPacket.h"

class SendGetEventAnimalData : public CPacket {
  public:
    SendGetEventAnimalData();
    void putData();
};
