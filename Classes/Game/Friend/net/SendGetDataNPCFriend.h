#pragma once
// Request for the server's friend entries (command 12004); the body is the marker int 111.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendGeneral.h"

class SendGetDataNPCFriend : public SendGeneral {
  public:
    SendGetDataNPCFriend() { setCommandId(cmd::kGetDataNpcFriend); }
};
