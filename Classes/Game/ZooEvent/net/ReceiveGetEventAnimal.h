#pragma once
// Reply of the zoo event's data (command 24001): the gate's state; in state 2 the build's start; in
// state 4 the keys, the key clock and the animals with the food each asks for.
#include <vector>

#include "Game/ZooEvent/EventAnimalObj.h"
#include "Game/ZooEvent/StateUnlockModel.h"
#include "Network/packet/CPacket.h"

class ReceiveGetEventAnimal : public CPacket {
  public:
    // The body carries no level: every animal of a reply opens at this one.
    static constexpr int kReplyUnlockLevel = 10;

    ReceiveGetEventAnimal(const char* payload, int length);
    void readData();

    StateUnlockModel state = ZooState::kLocked;
    int startUnlockTime = 0;
    int keyCount = 0;
    int lastKeyTime = -1;
    std::vector<EventAnimalObj> animals;
};
