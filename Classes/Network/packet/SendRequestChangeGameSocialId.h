#pragma once
// Switch to the game account bound to a social account (command 1019). Platforms: 0 Facebook,
// 1 game centre, 2 messaging service.
#include <string>

#include "Network/packet/CPacket.h"

class SendRequestChangeGameSocialId : public CPacket {
  public:
    SendRequestChangeGameSocialId();
    void putData(char platform, const std::string& socialId);

    bool newPlayer = false;
};
