#pragma once
// The grid of the first-payment offer's rewards: the level-up list with the offer's row look.
#include "Game/Hud/TableViewUpLevel.h"

class TableViewFirstPay : public TableViewUpLevel {
  public:
    ENG_CREATE_FUNC(TableViewFirstPay)

  protected:
    ItemCellUpLevel* makeRow() override;
};
