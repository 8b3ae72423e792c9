#pragma once
// Queues a product on a machine (command 5003): machine id (int32), product id (text), inputs bought with
// ruby (byte).
#include <string>

#include "Network/packet/CPacket.h"

class SendEnqueueProduct : public CPacket {
  public:
    SendEnqueueProduct();
    void putData(int machineId, const std::string& productId, int bought);
};
