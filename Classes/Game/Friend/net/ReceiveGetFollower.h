#pragma once
// Reply with the players who follow the own player (command 12007); laid out as the followed list.
#include "Game/Friend/net/ReceiveGetFollowing.h"

class ReceiveGetFollower : public ReceiveGetFollowing {
  public:
    ReceiveGetFollower(const char* payload, int length) : ReceiveGetFollowing(payload, length) {}
};
