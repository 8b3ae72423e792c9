#pragma once
// A request whose whole body is the marker byte 111: the command alone says what is asked for.
#include "Network/packet/CPacket.h"

class SendByteMarkerRequest : public CPacket {
  public:
    explicit SendByteMarkerRequest(int command);
    void putData();
};
