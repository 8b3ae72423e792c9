#pragma once
// The player's answer to the rate-the-game popup (command 1014): 1 voted and the store page opened,
// 2 declined; with the device's mail account.
#include <string>

#include "Network/packet/CPacket.h"

class SendRequestVoteTillora : public CPacket {
  public:
    static constexpr int kVoted = 1;
    static constexpr int kDeclined = 2;

    SendRequestVoteTillora();
    void putData();

    int choice = kDeclined;
    std::string email;
};
