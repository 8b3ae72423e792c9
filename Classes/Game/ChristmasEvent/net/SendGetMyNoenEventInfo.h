#pragma once
// Request 22002: the player's Christmas score and candy. The body is always the int 11, as the server
// expects it.
#include "Network/packet/CPacket.h"

class SendGetMyNoenEventInfo : public CPacket {
  public:
    SendGetMyNoenEventInfo();
    void putData();
};
