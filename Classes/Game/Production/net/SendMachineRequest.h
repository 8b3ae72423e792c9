#pragma once
// A request whose whole body is one machine's server id (int32).
#include "Network/packet/CPacket.h"

class SendMachineRequest : public CPacket {
  public:
    explicit SendMachineRequest(int command);
    void putData(int machineId);
};
