#pragma once
// Request 20021: buys a service pack for the dog care (kind 1) or the UFO (kind 2).
#include "Network/packet/CPacket.h"

class SendBuyPackAutoPlay : public CPacket {
  public:
    SendBuyPackAutoPlay();
    void putData(int kind, int packId);
};
