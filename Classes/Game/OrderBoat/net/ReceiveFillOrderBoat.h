#pragma once
// Reply to the owner's fill of a crate (command 6002).
#include "Game/OrderBoat/net/ReceiveCrateResult.h"

class ReceiveFillOrderBoat : public ReceiveCrateResult {
  public:
    using ReceiveCrateResult::ReceiveCrateResult;
};
