#pragma once
// Reply to food put into a pet house (command 16003): the house's tile.
#include "Game/Production/net/ReceiveTilePosition.h"

class ReceivePushFoodPetHouse : public ReceiveTilePosition {
  public:
    using ReceiveTilePosition::ReceiveTilePosition;
};
