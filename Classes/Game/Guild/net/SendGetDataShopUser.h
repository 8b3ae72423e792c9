#pragma once
// Asks for the player's own guild-shop records (command 23021); the body is the marker 111.
#include "Network/packet/CPacket.h"

class SendGetDataShopUser : public CPacket {
  public:
    SendGetDataShopUser();
    void putData();
};
