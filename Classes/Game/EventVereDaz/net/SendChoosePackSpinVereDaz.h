#pragma once
// Chooses a prize of a reward pack (command 22021): a byte, the prize's index in the pack (0-2) or -1
// to take the choice back, then a byte, the pack's index. The item goes first although the pack is the
// first argument.
#include "Game/EventVereDaz/net/VereDazRequest.h"
#include "Network/packet/CommandId.h"

class SendChoosePackSpinVereDaz : public VereDazRequest<cmd::kChoosePackSpinVereDaz> {
  public:
    void putData(char pack, char item) {
        putByte(item);
        putByte(pack);
        CPacket::pack();
    }
};
