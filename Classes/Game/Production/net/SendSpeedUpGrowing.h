#pragma once
// Finishes a timed map object at once with ruby (command 1011): byte its model type code, int32 its
// server id. The answer is not read.
#include "Network/packet/CPacket.h"

class SendSpeedUpGrowing : public CPacket {
  public:
    SendSpeedUpGrowing();
    void putData(int modelType, int objectId);
};
