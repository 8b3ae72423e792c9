#pragma once
// Answers the secret question of a forgotten road-side shop lock (command 1065): byte question
// number (1 to 5), string answer. The reply is its header alone.
#include <string>

#include "Network/packet/CPacket.h"

class SendAnswerForgetPass : public CPacket {
  public:
    SendAnswerForgetPass();
    void putData(char question, const std::string& answer);
};
