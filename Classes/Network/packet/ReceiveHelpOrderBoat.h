#pragma once
// Reply to a visitor's fill of a friend's crate (command 6004).
#include "Network/packet/ReceiveCrateResult.h"

class ReceiveHelpOrderBoat : public ReceiveCrateResult {
  public:
    using ReceiveCrateResult::ReceiveCrateResult;
};
