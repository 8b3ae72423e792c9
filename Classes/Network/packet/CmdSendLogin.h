#pragma once
// Login (command 1): user id (-1 for a new player), sign ("-1" when none), store type, client version,
// sub-product id and referral code.
#include <string>

#include "Network/packet/CPacket.h"

class CmdSendLogin : public CPacket {
  public:
    CmdSendLogin();
    void putData(int userId, const std::string& sign, int storeType, int clientVersion, int subProductId,
                 const char* refCode);
};
