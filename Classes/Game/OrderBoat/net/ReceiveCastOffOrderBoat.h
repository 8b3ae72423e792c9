#pragma once
// Reply to an untouched boat sent away (command 6005).
#include "Game/OrderBoat/net/ReceiveNextBoat.h"

class ReceiveCastOffOrderBoat : public ReceiveNextBoat {
  public:
    using ReceiveNextBoat::ReceiveNextBoat;
};
