#pragma once
// Buys a pet into its house (command 16004): string pet id, int server id of the pet house, byte
// bought with ruby. The reply (ReceivePutNewAnimalInCoop) gives the pet its server id.
#include <string>

#include "Network/packet/CPacket.h"

class SendBuyPet : public CPacket {
  public:
    SendBuyPet();
    void putData();

    std::string petId;
    int petHouseAutoId = -1;
    char payWithRuby = 0;
};
