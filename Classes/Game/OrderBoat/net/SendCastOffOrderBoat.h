#pragma once
// The owner sends an untouched boat away (command 6005): the marker byte 11.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteRequest.h"

class SendCastOffOrderBoat : public SendByteRequest {
  public:
    SendCastOffOrderBoat() : SendByteRequest(cmd::kCastOffOrderBoat) {}
    void putData() { SendByteRequest::putData(11); }
};
