#pragma once
// Changes the road-side shop lock's password (command 1064): string new password, string current
// password. The reply is its header alone.
#include <string>

#include "Network/packet/CPacket.h"

class SendNewPassLockShop : public CPacket {
  public:
    SendNewPassLockShop();
    void putData(const std::string& newPassword, const std::string& oldPassword);
};
