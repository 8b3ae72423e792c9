#pragma once
// The owner sends an untouched boat away (command 6005): the marker byte 11.
#include "Network/packet/SendByteRequest.h"

class SendCastOffOrderBoat : public SendByteRequest {
  public:
    SendCastOffOrderBoat() : SendByteRequest(6005) {}
    void putData() { SendByteRequest::putData(11); }
};
