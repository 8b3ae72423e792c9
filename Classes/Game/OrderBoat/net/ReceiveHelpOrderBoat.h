#pragma once
// Reply to a visitor's fill of a friend's crate (command 6004).
#include "Game/OrderBoat/net/ReceiveCrateResult.h"

class ReceiveHelpOrderBoat : public ReceiveCrateResult {
  public:
    using ReceiveCrateResult::ReceiveCrateResult;
};
