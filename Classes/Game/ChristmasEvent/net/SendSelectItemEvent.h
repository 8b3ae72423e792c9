#pragma once
// Request 22004: asks the server to pick the window's food; 0 for the first pick, 1 for a re-pick paid
// with ruby.
#include "Network/packet/CPacket.h"

class SendSelectItemEvent : public CPacket {
  public:
    SendSelectItemEvent();
    void putData(char repick);
};
