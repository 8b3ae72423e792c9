#pragma once
// Chooses a prize of a reward pack (command 22021): a byte, the prize's index in the pack (0-2) or -1
// to take the choice back, then a byte, the pack's index. The item goes first although the pack is the
// first argument.
#include "Game/EventVereDaz/VereDazRequest.h"

class SendChoosePackSpinVereDaz : public VereDazRequest<22021> {
  public:
    void putData(char pack, char item) {
        putByte(item);
        putByte(pack);
        CPacket::pack();
    }
};
