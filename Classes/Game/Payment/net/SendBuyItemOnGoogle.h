#pragma once
// Hands a store purchase to the server (command 1037): the purchase data, its signature and the
// store type (decimal text). The first two are the player's receipt: never logged.
#include <string>

#include "Network/packet/CPacket.h"

class SendBuyItemOnGoogle : public CPacket {
  public:
    SendBuyItemOnGoogle(std::string purchaseData, std::string signature, std::string storeType);
    void putData();

  private:
    std::string purchaseData;
    std::string signature;
    std::string storeType;
};
