#pragma once
// A request whose whole body is one user id (int32): the farm whose data is asked for.
#include "Network/packet/CPacket.h"

class SendUserIdRequest : public CPacket {
  public:
    explicit SendUserIdRequest(int command);
    void putData(int userId);
};
