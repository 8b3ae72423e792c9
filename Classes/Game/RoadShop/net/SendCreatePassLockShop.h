#pragma once
// Creates the road-side shop's password lock (command 1060): string password, byte question number
// (1 to 5), string answer. The reply is its header alone.
#include <string>

#include "Network/packet/CPacket.h"

class SendCreatePassLockShop : public CPacket {
  public:
    SendCreatePassLockShop();
    void putData(const std::string& password, char question, const std::string& answer);
};
