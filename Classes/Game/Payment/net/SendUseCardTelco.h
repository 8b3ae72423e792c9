#pragma once
// The home market's channel payment (command 1017): the provider code, the channel's two texts (a
// card's number and code), the device's phone number and the kind ("gold" or "ruby").
#include <string>

#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendUseCardTelco : public CPacket {
  public:
    SendUseCardTelco() : CPacket(1000) {
        setCommandId(cmd::kUseCardTelco);
        setControllerId(1);
    }
    void putData(const std::string& provider, const std::string& cardNumber, const std::string& cardCode,
                 const std::string& phone, const std::string& kind) {
        putString(provider);
        putString(cardNumber);
        putString(cardCode);
        putString(phone);
        putString(kind);
        pack();
    }
};
