#pragma once
// Request for the friend list (command 12002): an int and a text whose meaning the server defines.
#include <string>

#include "Network/packet/CPacket.h"

class SendGetFriendList : public CPacket {
  public:
    SendGetFriendList();
    void putData(int value, const std::string& text);
};
