#pragma once
// Asks for the animal shop's prices (command 24003); empty body.
#include "Network/packet/CPacket.h"

class SendGetAnimalItemList : public CPacket {
  public:
    SendGetAnimalItemList();
    void putData();
};
