#pragma once
// One row of the first-payment offer's rewards: the level-up row's slots, with press, scroll and
// slot badge behaviours only and the amount written "+1.000" ("+50%" for the ruby bonus).
#include "Game/Hud/ItemCellUpLevel.h"

class ItemCellFirstPay : public ItemCellUpLevel {
  public:
    ENG_CREATE_FUNC(ItemCellFirstPay)

    BaseButton* addBtn(const ItemUpLevel* item, eng::ScrollView* scrollView) override;
};
