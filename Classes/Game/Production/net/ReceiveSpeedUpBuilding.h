#pragma once
// Reply to a construction sped up with ruby (command 1010): the machine's tile.
#include "Game/Production/net/ReceiveTilePosition.h"

class ReceiveSpeedUpBuilding : public ReceiveTilePosition {
  public:
    using ReceiveTilePosition::ReceiveTilePosition;
};
