#pragma once
// A Southeast-Asian channel payment (command 1024): the channel type, the two channel texts, the
// device's mail account, the country ("id", "th", "my", "mm"), the kind and the pack price (0 for a
// card).
#include <string>

#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"

class SendInfoPaySea : public CPacket {
  public:
    SendInfoPaySea() : CPacket(1000) {
        setCommandId(cmd::kInfoPaySea);
        setControllerId(1);
    }
    void putData(int type, const std::string& first, const std::string& second, const std::string& mail,
                 const std::string& country, const std::string& kind, int price) {
        putInt(type);
        putString(first);
        putString(second);
        putString(mail);
        putString(country);
        putString(kind);
        putInt(price);
        pack();
    }
};
