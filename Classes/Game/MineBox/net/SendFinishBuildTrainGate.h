#pragma once
// Finishes the train gate's repair (command 7009): 1 when paid with ruby before the time is over.
#include "Network/packet/CPacket.h"

class SendFinishBuildTrainGate : public CPacket {
  public:
    SendFinishBuildTrainGate();
    void putData(bool withRuby);
};
