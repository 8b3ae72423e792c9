#pragma once
// Reply with a farm's pets (command 16002).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct PetObject {
    int autoId = 0;
    // The auto id of the pet's house.
    int houseId = 0;
    std::string typeId;
    // The wire's 64-bit time keeps its low 32 bits.
    int harvestTime = 0;
    int fed = 0;
};

class ReceiveGetDataPet : public CPacket {
  public:
    ReceiveGetDataPet(const char* payload, int length);
    void readData();

    std::vector<PetObject> pets;
};
