#pragma once
// Renames the own farm (command 1016): the new name (text). The client applies the name itself and
// reads no reply.
#include <string>

#include "Network/packet/CPacket.h"

class SendRequestChangeFarmName : public CPacket {
  public:
    SendRequestChangeFarmName();
    void putData(const std::string& farmName);
};
