#pragma once
// A butterfly fluttering around its owner. Declared for the decorations; the ambient creatures feature
// builds it.
#include "Game/BaseNPC.h"

class ButterflyDeco : public BaseNPC {
  public:
    void setDecoOwner(Model* owner);
    void playMovingFree();
};
