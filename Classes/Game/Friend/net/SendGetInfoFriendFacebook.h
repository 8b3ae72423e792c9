#pragma once
// Request for the game data of social-network friends by their social ids: command 12003 for Facebook
// friends, 12010 for friends at the messaging service; the body is the same.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class SendGetInfoFriendFacebook : public CPacket {
  public:
    static constexpr int kCapacity = 10000;

    SendGetInfoFriendFacebook();
    // Sets the command id, then writes the count and the ids in list order.
    void putData(int command);

    // Bytes the body of these ids takes on the wire.
    static int bodySize(const std::vector<std::string>& ids);

    std::vector<std::string> socialIds;
};
