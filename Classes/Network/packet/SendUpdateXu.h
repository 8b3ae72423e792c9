#pragma once
// Asks for the ruby balance (command 1002); the answer is a ReceiveNotifyUpdateRubyGold.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"

class SendUpdateXu : public SendGeneral {
  public:
    SendUpdateXu() { setCommandId(cmd::kUpdateRuby); }
};
