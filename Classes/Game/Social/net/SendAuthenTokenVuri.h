#pragma once
// Gives the messaging service's access token to the server (command 1040): the token (text).
#include <string>

#include "Network/packet/CPacket.h"

class SendAuthenTokenVuri : public CPacket {
  public:
    SendAuthenTokenVuri();
    void putData(const std::string& accessToken);
};
