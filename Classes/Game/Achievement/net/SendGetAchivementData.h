#pragma once
// Request for the achievements (command 9023); it has no body.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetAchivementData : public CPacket {
  public:
    SendGetAchivementData();
    void putData();
};
