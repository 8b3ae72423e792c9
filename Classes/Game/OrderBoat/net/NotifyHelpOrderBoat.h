#pragma once
// Push: a friend filled one of the own boat's crates (command 6009): byte crate index, int the
// friend's user id, text the friend's name.
#include <string>

#include "Network/packet/CPacket.h"

class NotifyHelpOrderBoat : public CPacket {
  public:
    NotifyHelpOrderBoat(const char* payload, int length);
    void readData();

    int index = 0;
    int friendId = 0;
    std::string friendName;
};
