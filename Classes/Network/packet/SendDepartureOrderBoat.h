#pragma once
// The full boat leaves (command 6006): the marker byte 11.
#include "Network/packet/SendByteRequest.h"

class SendDepartureOrderBoat : public SendByteRequest {
  public:
    SendDepartureOrderBoat() : SendByteRequest(6006) {}
    void putData() { SendByteRequest::putData(11); }
};
