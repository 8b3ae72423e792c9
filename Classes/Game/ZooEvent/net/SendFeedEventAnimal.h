#pragma once
// Feeds an event animal (command 24002): whether the food was bought with rubies, the animal id.
#include <string>

#include "Network/packet/CPacket.h"

class SendFeedEventAnimal : public CPacket {
  public:
    SendFeedEventAnimal();
    void putData(int boughtWithRuby, const std::string& animalId);
};
