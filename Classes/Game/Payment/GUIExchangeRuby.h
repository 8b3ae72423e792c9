#pragma once
// The ruby pack window.
#include "Game/Payment/GUIExchangePack.h"

class GUIExchangeRuby : public GUIExchangePack {
  public:
    GUIExchangeRuby() : GUIExchangePack(false) {}
    void doAddRuby(int packIndex) { buyPack(packIndex); }
};
