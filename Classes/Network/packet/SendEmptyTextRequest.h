#pragma once
// A farm-load request whose whole body is one empty text (the own farm): the command alone says what is
// asked for.
#include "Network/packet/CPacket.h"

class SendEmptyTextRequest : public CPacket {
  public:
    explicit SendEmptyTextRequest(int command);
    void putData();
};
