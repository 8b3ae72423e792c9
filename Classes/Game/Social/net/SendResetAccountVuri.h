#pragma once
// Frees the messaging-service account's binding to a game account (command 19040): its user id (text).
#include <string>

#include "Network/packet/CPacket.h"

class SendResetAccountVuri : public CPacket {
  public:
    SendResetAccountVuri();
    void putData(const std::string& vuriUserId);
};
