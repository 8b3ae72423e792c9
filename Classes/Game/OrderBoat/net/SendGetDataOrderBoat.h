#pragma once
// Request for a farm's boat record (command 6001): int owner user id, byte renew (a new boat is due),
// byte paid (the boat was called for ruby).
#include "Network/packet/CPacket.h"

class SendGetDataOrderBoat : public CPacket {
  public:
    SendGetDataOrderBoat();
    void putData(int ownerId, char renew, char paid);
};
