#pragma once
// Reply with a farm's pet houses (command 16001).
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

struct CoopPetObject {
    std::string typeId;
    int x = 0;
    int y = 0;
    // Pets name their house by this id.
    int autoId = 0;
    int extra = 0;
    int foodCount = 0;
    int rotated = 0;
};

class ReceiveGetDataPetCoop : public CPacket {
  public:
    ReceiveGetDataPetCoop(const char* payload, int length);
    void readData();

    std::vector<CoopPetObject> houses;
};
