#pragma once
// Reply with a farm's animals (command 3002).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct AnimalObj {
    int autoId = 0;
    // The auto id of the coop the animal lives in.
    int coopId = 0;
    std::string typeId;
    // When the animal was last fed; 0 or negative: hungry.
    long long startTime = 0;
};

class ReceiveGetAnimalData : public CPacket {
  public:
    ReceiveGetAnimalData(const char* payload, int length);
    void readData();

    std::vector<AnimalObj> animals;
};
