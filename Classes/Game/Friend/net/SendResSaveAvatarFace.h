#pragma once
// Request that stores the address of the own Facebook avatar picture (command 12009). No answer is read.
#include <string>

#include "Network/packet/CPacket.h"

class SendResSaveAvatarFace : public CPacket {
  public:
    SendResSaveAvatarFace();
    void putData(const std::string& avatarAddress);
};
