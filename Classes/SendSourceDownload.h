#pragma once
// Request 1050: the install source the host reported, as one byte. No reply is expected.
#include "Network/packet/CPacket.h"

class SendSourceDownload : public CPacket {
  public:
    SendSourceDownload();
    // The type travels as its low 8 bits.
    void putData(int sourceType);
};
