#pragma once
// Reply with friend entries (commands 12002 and 12004). Each entry becomes a player record (kind 1,
// both flags false) that the reply owns: destroying the reply destroys them.
#include <vector>

#include "Network/packet/CPacket.h"

class FriendObj;

class ReceiveGetFriendList : public CPacket {
  public:
    ReceiveGetFriendList(const char* payload, int length);
    ~ReceiveGetFriendList() override;
    void readData();

    std::vector<FriendObj*> friends;
};
