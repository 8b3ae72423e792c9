#pragma once
// A lock request whose whole body is the typed password: opening (1061) and clearing (1062) the
// road-side shop's lock. The reply is its header alone.
#include <string>

#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendLockPassword : public CPacket {
  public:
    explicit SendLockPassword(int command);
    void putData(const std::string& password);
};

class SendUnlockPassLockShop : public SendLockPassword {
  public:
    SendUnlockPassLockShop() : SendLockPassword(cmd::kUnlockPassLockShop) {}
};

class SendClearLockShop : public SendLockPassword {
  public:
    SendClearLockShop() : SendLockPassword(cmd::kClearLockShop) {}
};
