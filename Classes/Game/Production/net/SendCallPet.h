#pragma once
// The whistle harvested pets of a house's kind (command 16006): int server id of the whistling house.
#include "Network/packet/CPacket.h"

class SendCallPet : public CPacket {
  public:
    SendCallPet();
    void putData(int houseAutoId);
};
