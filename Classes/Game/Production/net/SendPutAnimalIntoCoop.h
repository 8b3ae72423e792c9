#pragma once
// Puts a bought animal into a coop (command 3003): string animal type id, int server id of the coop,
// byte pay missing items with ruby.
#include <string>

#include "Network/packet/CPacket.h"

class SendPutAnimalIntoCoop : public CPacket {
  public:
    SendPutAnimalIntoCoop();
    void putData();

    std::string animalTypeId;
    int coopAutoId = -1;
    char payWithRuby = 0;
};
