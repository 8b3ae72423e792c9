#pragma once
// Reply to a construction sped up with ruby (command 1010): the machine's tile.
#include "Network/packet/ReceiveTilePosition.h"

class ReceiveSpeedUpBuilding : public ReceiveTilePosition {
  public:
    using ReceiveTilePosition::ReceiveTilePosition;
};
