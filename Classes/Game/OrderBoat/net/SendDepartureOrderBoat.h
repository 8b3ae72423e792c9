#pragma once
// The full boat leaves (command 6006): the marker byte 11.
#include "Network/packet/CommandId.h"
#include "Network/packet/SendByteRequest.h"

class SendDepartureOrderBoat : public SendByteRequest {
  public:
    SendDepartureOrderBoat() : SendByteRequest(cmd::kDepartureOrderBoat) {}
    void putData() { SendByteRequest::putData(11); }
};
