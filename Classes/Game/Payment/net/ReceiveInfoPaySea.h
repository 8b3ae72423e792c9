#pragma once
// The answer to a Southeast-Asian channel payment (command 1024): what the client does next, chosen
// by the channel type it repeats: send an SMS, open a page, ask for a one-time code, show a guide, or
// nothing more (a card result).
#include <string>

#include "Network/packet/CPacket.h"

class ReceiveInfoPaySea : public CPacket {
  public:
    ReceiveInfoPaySea(const char* payload, int length);
    void readData();

    std::string kind;
    std::string transactionId;
    int price = 0;
    int type = 0;
    std::string url;
    int smsNumber = 0;
    std::string smsText;
    std::string textGuide;
    std::string otpContext;
};
