#pragma once
// Starts rebuilding the mine (command 9009): 1 when the missing gold was just bought with ruby.
#include "Network/packet/CPacket.h"

class SendBuildMine : public CPacket {
  public:
    SendBuildMine();
    void putData(bool paidWithRuby);
};
