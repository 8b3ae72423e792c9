#pragma once
// Starts repairing the train gate (command 7008): 1 when the missing gold was just bought with ruby.
#include "Network/packet/CPacket.h"

class SendUnlockTrainGate : public CPacket {
  public:
    SendUnlockTrainGate();
    void putData(bool boughtWithRuby);
};
