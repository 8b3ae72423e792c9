#pragma once
// Sends a boat out (command 17005): berth index, tool id, whether the tool was just bought with ruby.
#include <string>

#include "Network/packet/CPacket.h"

class SendSailOutFishing : public CPacket {
  public:
    SendSailOutFishing();
    void putData(int index, const std::string& tool, bool bought);
};
