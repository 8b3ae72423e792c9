#pragma once
// Reply of an event animal's feed (command 24002): the animal, its rewards and the next food it asks for.
#include <string>
#include <vector>

#include "Game/ZooEvent/RewardObj.h"
#include "Network/packet/CPacket.h"

class ReceiveFeedEventAnimal : public CPacket {
  public:
    ReceiveFeedEventAnimal(const char* payload, int length);
    void readData();

    std::string animalId;
    std::vector<RewardObj> rewards;
    std::string nextItemId;
    int nextCount = 0;
};
