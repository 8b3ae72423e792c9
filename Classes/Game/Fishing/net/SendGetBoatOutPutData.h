#pragma once
// Asks for the catch of a finished trip (command 17010): the berth index.
#include "Network/packet/CPacket.h"

class SendGetBoatOutPutData : public CPacket {
  public:
    SendGetBoatOutPutData();
    void putData(int index);
};
