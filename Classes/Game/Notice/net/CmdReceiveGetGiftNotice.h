#pragma once
// Answer to 9015: int32 the notice's index; the header's error byte tells whether the claim passed.
#include "Network/packet/CPacket.h"

class CmdReceiveGetGiftNotice : public CPacket {
  public:
    CmdReceiveGetGiftNotice(const char* payload, int length) : CPacket(payload, length) {}
    void readData();

    int index = -1;
};
