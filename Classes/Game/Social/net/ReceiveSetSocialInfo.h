#pragma once
// Reply to binding a social account (commands 1020, 1040): the farm already linked to that account.
// Only an accepted reply carries a body.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveSetSocialInfo : public CPacket {
  public:
    ReceiveSetSocialInfo(const char* payload, int length);
    void readData();

    int userId = 0;
    int level = 0;
    std::string name;
    // 0 Facebook, 1 game centre, 2 the messaging service.
    int platform = 0;
};
