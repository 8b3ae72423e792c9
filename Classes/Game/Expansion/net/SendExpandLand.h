#pragma once
// Tells the server that a land part was opened (command 9016): the part's name. No answer is read.
#include <string>

#include "Network/packet/CPacket.h"

class SendExpandLand : public CPacket {
  public:
    SendExpandLand();
    void putData();

    std::string partName;
};
