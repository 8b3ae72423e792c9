#pragma once
// Tells the server about a social profile (command 1020): social user id, avatar URL, display name
// (texts), platform number (byte), profile link (text).
#include <string>

#include "Network/packet/CPacket.h"

class SendSetInfoSocial : public CPacket {
  public:
    SendSetInfoSocial();
    void putData(int platform, const std::string& socialId, const std::string& avatar,
                 const std::string& name, const std::string& link);
};
