#pragma once
// Asks for the gold balance (command 1027); the answer is a ReceiveNotifyUpdateRubyGold.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"

class SendUpdateGold : public SendGeneral {
  public:
    SendUpdateGold() { setCommandId(cmd::kUpdateGold); }
};
