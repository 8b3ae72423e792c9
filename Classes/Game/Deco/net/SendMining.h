#pragma once
// Uses a mining tool on the mine (command 9011): the tool and whether it was just bought with ruby.
#include <string>

#include "Network/packet/CPacket.h"

class SendMining : public CPacket {
  public:
    SendMining();
    void putData(const std::string& tool, bool boughtWithRuby);
};
