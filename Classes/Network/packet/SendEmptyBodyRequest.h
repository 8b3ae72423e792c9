#pragma once
// A request without a body: the command alone says what is asked for.
#include "Network/packet/CPacket.h"

class SendEmptyBodyRequest : public CPacket {
  public:
    explicit SendEmptyBodyRequest(int command);
    void putData();
};
