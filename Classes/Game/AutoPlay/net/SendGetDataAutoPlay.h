#pragma once
// Request 20020: asks for the auto-play state.
#include "Network/packet/CPacket.h"

class SendGetDataAutoPlay : public CPacket {
  public:
    SendGetDataAutoPlay();
    void putData();
};
