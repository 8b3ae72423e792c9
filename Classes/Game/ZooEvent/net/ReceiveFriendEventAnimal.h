#pragma once
// Reply of the visited farm's zoo state (command 24008): one byte, the gate's state.
#include "Game/ZooEvent/StateUnlockModel.h"
#include "Network/packet/CPacket.h"

class ReceiveFriendEventAnimal : public CPacket {
  public:
    ReceiveFriendEventAnimal(const char* payload, int length) : CPacket(payload, length) {}
    void readData() {
        parseHeader();
        state = ZooState::fromWire(getByte());
    }

    StateUnlockModel state = ZooState::kLocked;
};
