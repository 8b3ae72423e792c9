#pragma once
// The server's answer to a store purchase (command 1037): the two texts the store's consume call
// takes. Error 0: the receipt was accepted.
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveBuyItemGoogle : public CPacket {
  public:
    ReceiveBuyItemGoogle(const char* payload, int length);
    void readData();

    std::string first;
    std::string second;
};
