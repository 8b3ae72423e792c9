#pragma once
// A visitor fills a crate of a friend's boat (command 6004): int owner user id, byte crate index, byte
// bought with ruby.
#include "Network/packet/CPacket.h"

class SendHelpOrderBoat : public CPacket {
  public:
    SendHelpOrderBoat();
    void putData(int ownerId, char index, char bought);
};
