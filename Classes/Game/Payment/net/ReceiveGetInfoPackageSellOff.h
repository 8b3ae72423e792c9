#pragma once
// The running sell-off deal (command 18003): a text the client does not use, the deal type (int8),
// the deal's JSON text, and two int32 whose sum is the game-clock second at which the deal ends.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveGetInfoPackageSellOff : public CPacket {
  public:
    ReceiveGetInfoPackageSellOff(const char* payload, int length);
    void readData();

    std::string unused;
    int type = 0;
    std::string json;
    int first = 0;
    int second = 0;
};
