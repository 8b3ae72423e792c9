#pragma once
// Reply with the players the own player follows (command 12006): the five lists of the social friends'
// reply, then a sixth with the avatar addresses.
#include "Game/Social/net/ReceiveGetInfoFriendFacebook.h"

class ReceiveGetFollowing : public ReceiveGetInfoFriendFacebook {
  public:
    ReceiveGetFollowing(const char* payload, int length) : ReceiveGetInfoFriendFacebook(payload, length) {}
    void readData() override;

    std::vector<std::string> avatars;
};
