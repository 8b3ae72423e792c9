#pragma once
// Request for the own farm's decorations (command 15001): the stored kinds and the placed ones. Empty body.
#include "Network/packet/CPacket.h"

class SendRequestGetDecoData : public CPacket {
  public:
    SendRequestGetDecoData();
    void putData();
};
