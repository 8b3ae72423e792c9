#pragma once
// Reply with friend entries (commands 12002 and 12004). Each entry becomes a player record (kind 1,
// both flags false) that the reply owns until a manager takes it over.
#include <memory>
#include <vector>

#include "Network/packet/CPacket.h"
#include "Utility/FriendObj.h"

class ReceiveGetFriendList : public CPacket {
  public:
    ReceiveGetFriendList(const char* payload, int length);
    void readData();

    std::vector<std::unique_ptr<FriendObj>> friends;
};
