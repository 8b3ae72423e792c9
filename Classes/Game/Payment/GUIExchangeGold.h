#pragma once
// The gold pack window.
#include "Game/Payment/GUIExchangePack.h"

class GUIExchangeGold : public GUIExchangePack {
  public:
    GUIExchangeGold() : GUIExchangePack(true) {}
    void doAddGold(int packIndex) { buyPack(packIndex); }
};
